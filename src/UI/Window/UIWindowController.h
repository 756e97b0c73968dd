#pragma once
// The controller base of a window. The window manager makes it once per class with (manager, view)
// and calls OnInit with the first opening's content, OnOpen with every opening's content and
// OnClose at each close. A content is one value of the opener's type; a window tells kinds apart
// by testing the type (std::any_cast). An open without content passes the unsigned 8-bit value 0,
// a preload the 32-bit integer 0.
#include <any>
#include <cstdint>

#include "UI/Base/UIBaseController.h"
#include "UI/Base/UIControllerRegistry.h"
#include "Utility/Runtime/ClassId.h"

namespace Ostrel::UI {

class UIBaseManager;
class UIPanelController;
class UIWindowManager;

class UIWindowController : public UIBaseController {
public:
    UIWindowController(UIBaseManager* manager, UIBaseView* view);

    virtual void OnInit(const std::any& displayContent) { (void)displayContent; }
    virtual void OnOpen(const std::any& displayContent) { (void)displayContent; }
    virtual void OnClose() {}

    // Closes window T (any window class) through this window's manager.
    template <class T>
    void Close() {
        Close(UIControllerRegistry::Window<T>());
    }
    void Close(const Utility::ClassId& id);
    // Page and window opens go through this window's manager and its UI root.
    using UIBaseController::OpenPanel;
    using UIBaseController::OpenWindow;
    UIPanelController* OpenPanel(const Utility::ClassId& id) override;
    UIWindowController* OpenWindow(const Utility::ClassId& id, std::any displayContent) override;

    UIWindowManager* const manager;
};

}  // namespace Ostrel::UI
