/*
 * Passes a window's requests to close or open screens on to its window manager; a page goes one
 * step further, through that manager's UI root to the panel manager.
 */
#include "UI/Window/UIWindowController.h"

#include "UI/Panel/UIPanelManager.h"
#include "UI/UISystem.h"
#include "UI/Window/UIWindowManager.h"

namespace Ostrel::UI {

// The cast gives null for any other manager, and then Close does nothing and both opens return
// null.
UIWindowController::UIWindowController(UIBaseManager* m, UIBaseView* v)
    : UIBaseController(v), manager(dynamic_cast<UIWindowManager*>(m)) {}

void UIWindowController::Close(const Utility::ClassId& c) {
    if (manager) manager->Close(c);
}

UIPanelController* UIWindowController::OpenPanel(const Utility::ClassId& c) {
    if (!manager || !manager->ui) return nullptr;
    return manager->ui->Panel().Open(c);
}

UIWindowController* UIWindowController::OpenWindow(const Utility::ClassId& c, std::any content) {
    return manager ? manager->Open(c, std::move(content)) : nullptr;
}

}  // namespace Ostrel::UI
