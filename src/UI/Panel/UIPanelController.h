#pragma once
// The controller base of a page. The page manager makes it once per class with (manager, view,
// class) and calls, in the orders the page table fixes: OnInit once, OnOpen at every opening,
// OnReturn when it is current again after the page above closed, OnClose when it closes.
#include <any>
#include <cstdint>

#include "UI/Base/UIBaseController.h"
#include "UI/Base/UIControllerRegistry.h"
#include "Utility/Runtime/ClassId.h"

namespace Ostrel::UI {

class UIBaseManager;
class UIPanelManager;
class UIWindowController;

class UIPanelController : public UIBaseController {
public:
    UIPanelController(UIBaseManager* manager, UIBaseView* view, Utility::ClassId id);

    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnReturn() {}
    virtual void OnClose() {}

    // Closes whichever page is current; the page below gets OnReturn.
    void Close();
    // The same without OnReturn for the page below.
    void CloseNotReturn();

    // Opens page T through this page's manager; nullptr when the open is refused.
    template <class T>
    T* OpenPanel() {
        return dynamic_cast<T*>(OpenPanel(UIControllerRegistry::Panel<T>()));
    }
    UIPanelController* OpenPanel(const Utility::ClassId& id);
    // Opens window T with a content value through the window manager of the same UI root.
    template <class T1, class T2>
    T1* OpenWindow(T2 displayContent) {
        return dynamic_cast<T1*>(OpenWindow(UIControllerRegistry::Window<T1>(), std::any(std::move(displayContent))));
    }
    // Opens window T without content (the unsigned 8-bit value 0).
    template <class T>
    T* OpenWindow() {
        return OpenWindow<T, uint8_t>(uint8_t(0));
    }
    UIWindowController* OpenWindow(const Utility::ClassId& id, std::any displayContent);

    const Utility::ClassId id;
    UIPanelManager* const manager;
};

}  // namespace Ostrel::UI
