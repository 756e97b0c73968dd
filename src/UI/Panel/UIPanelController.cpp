/*
 * Hands a page's close and open requests to its page manager, or through that manager's UI root to
 * the window manager; nothing about the stack is kept here.
 */
#include "UI/Panel/UIPanelController.h"

#include "UI/Panel/UIPanelManager.h"
#include "UI/UISystem.h"
#include "UI/Window/UIWindowManager.h"

namespace Ostrel::UI {

// The cast gives null when m is null or no page manager; closes then do nothing and opens return
// nullptr.
UIPanelController::UIPanelController(UIBaseManager* m, UIBaseView* v, Utility::ClassId c)
    : UIBaseController(v), id(std::move(c)), manager(dynamic_cast<UIPanelManager*>(m)) {}

void UIPanelController::Close() {
    if (manager) manager->Close();
}

void UIPanelController::CloseNotReturn() {
    if (manager) manager->CloseNotReturn();
}

UIPanelController* UIPanelController::OpenPanel(const Utility::ClassId& c) {
    return manager ? manager->Open(c) : nullptr;
}

UIWindowController* UIPanelController::OpenWindow(const Utility::ClassId& c, std::any content) {
    if (!manager || !manager->ui) return nullptr;
    return manager->ui->Window().Open(c, std::move(content));
}

}  // namespace Ostrel::UI
