/*
 * Asks a question and runs the action of the button that was pressed. OnInit wires the buttons
 * once to OnClickOK and OnClickCancel; each opening clears the actions, so a caller must set them
 * after opening, not before. A press plays its sound, runs its action if there is one, and then
 * closes the window.
 */
#include "UI/Window/UI_Message_Controller.h"

#include "Feature/Feature_Message.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Base/UIControllerRegistry.h"
#include "UI/UIExtender.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Message_Controller);

namespace {
// Whether the level map's screen is the current page (the screen registers itself by its name).
bool MapScreenIsCurrent() {
    // Without the UI feature or a registered map screen the answer is false, and OnClose then
    // leaves the terrain panel hidden.
    if (!Global::UI || !Global::UI->UI) return false;
    const auto* entry = Ostrel::UI::UIControllerRegistry::FindByName("UI_Map_Controller");
    return entry && Global::UI->UI->Panel().CurrentIsType(entry->id);
}

void SendTerrainDisplay(bool show) {
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, show);
}
}  // namespace

UI_Message_Controller::UI_Message_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), messageView(dynamic_cast<UI_Message_View*>(v)) {}

void UI_Message_Controller::OnInit(const std::any&) {
    if (!messageView) return;
    if (messageView->确定) {
        messageView->确定->onClick.RemoveAllListeners();
        messageView->确定->onClick.AddListener([this] { OnClickOK(); });
    }
    if (messageView->取消) {
        messageView->取消->onClick.RemoveAllListeners();
        messageView->取消->onClick.AddListener([this] { OnClickCancel(); });
    }
}

void UI_Message_Controller::OnOpen(const std::any& content) {
    // Drops the actions of the previous question, so an unset button only closes the window.
    OK = nullptr;
    Cancel = nullptr;
    SendTerrainDisplay(false);
    if (auto* text = std::any_cast<std::string>(&content); text && messageView && messageView->弹窗文本)
        messageView->弹窗文本->setText(*text);
}

void UI_Message_Controller::OnClose() {
    UIWindowController::OnClose();
    // Tested at the close, not remembered from the opening, since the page may have changed in
    // between.
    if (MapScreenIsCurrent()) SendTerrainDisplay(true);
}

void UI_Message_Controller::OnClickOK() {
    if (messageView) UIExtender::PlaySound(messageView->soundOk);
    // A copy: the action may open this window again with a new question.
    if (auto action = OK) action();
    Close<UI_Message_Controller>();
}

void UI_Message_Controller::OnClickCancel() {
    if (messageView) UIExtender::PlaySound(messageView->soundCancel);
    // Copied for the same reason as OK: OnOpen sets Cancel to null, which would destroy the
    // function while it is still running.
    if (auto action = Cancel) action();
    Close<UI_Message_Controller>();
}

}  // namespace Marovane::Runtime
