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

    // Page and window opens go through this page's manager and its UI root.
    using UIBaseController::OpenPanel;
    using UIBaseController::OpenWindow;
    UIPanelController* OpenPanel(const Utility::ClassId& id) override;
    UIWindowController* OpenWindow(const Utility::ClassId& id, std::any displayContent) override;

    const Utility::ClassId id;
    UIPanelManager* const manager;
};

}  // namespace Ostrel::UI
