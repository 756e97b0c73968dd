/*
 * Shows a list of tutorial pages one at a time and lets other code wait until the window closes.
 * OnOpen copies the pages, starts at the first and draws it; the page buttons move currentIndex,
 * and SwitchDisplay redraws everything from that index. The opened_ flag spans OnOpen to OnClose
 * and is what AsyncWaitClick waits on.
 */
#include "UI/Menu/UI_Study_Controller.h"

#include <nlohmann/json.hpp>

#include "Feature/Feature_Message.h"
#include "UI/UIExtender.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_Study_Controller);

void UI_Study_View::Deserialize(const nlohmann::json& j) {
    soundClose = j.value("soundClose", std::string());
    soundClick = j.value("soundClick", std::string());
}

void UI_Study_View::BindWidgets() {
    Bind(关闭, "关闭");
    Bind(上一页, "上一页");
    Bind(下一页, "下一页");
    Bind(教学描述, "教学描述");
    Bind(教学图例, "教学图例");
    Bind(纯色背景, "纯色背景");
}

UI_Study_Controller::UI_Study_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), view(dynamic_cast<UI_Study_View*>(v)) {}

void UI_Study_Controller::OnInit(const std::any&) {
    // Set before the view check; SwitchDisplay uses it for pages that bring no background colour
    // of their own.
    defaultColor = {0.023529412f, 0.24705882f, 0.25490198f, 1};
    if (!view) return;
    auto bind = [](engine::Button* b, std::function<void()> action) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    };
    bind(view->关闭, [this] { Close<UI_Study_Controller>(); });
    bind(view->上一页, [this] { Previous(); });
    bind(view->下一页, [this] { Next(); });
}

void UI_Study_Controller::OnOpen(const std::any& content) {
    opened_.Open();
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    // The pointer form of any_cast yields null for content of another type instead of throwing.
    // The pages are copied, so the window does not depend on the caller's list.
    if (auto* pages = std::any_cast<std::vector<StudyData>>(&content)) {
        currentIndex = 0;
        studyDataList = *pages;
        SwitchDisplay();
    }
}

// The index is not clamped here; SwitchDisplay disables this button on the first page, which keeps
// the index from dropping below 0.
void UI_Study_Controller::Previous() {
    if (view) UIExtender::PlaySound(view->soundClick);
    currentIndex -= 1;
    SwitchDisplay();
}

void UI_Study_Controller::Next() {
    if (view) UIExtender::PlaySound(view->soundClick);
    currentIndex += 1;
    SwitchDisplay();
}

// With three pages, index 0 disables the previous button and index 2 the next one; a single page
// disables both. An empty list returns at once and leaves the widgets as they were.
void UI_Study_Controller::SwitchDisplay() {
    if (!view || currentIndex < 0 || currentIndex >= int(studyDataList.size())) return;
    const StudyData& data = studyDataList[currentIndex];
    if (view->上一页) view->上一页->interactable = currentIndex != 0;
    if (view->下一页) view->下一页->interactable = currentIndex != int(studyDataList.size()) - 1;
    if (view->纯色背景) {
        // The colour is set again for each page, so a page's own colour does not carry over to the
        // next.
        const Color c = data.changeColor ? data.backColor : defaultColor;
        view->纯色背景->color = {c.r, c.g, c.b, c.a};
    }
    if (view->教学描述) view->教学描述->setText(data.description);
    UIExtender::SetSprite(view->教学图例, data.sprite);
}

// Clearing the flag is what ends the wait in AsyncWaitClick.
void UI_Study_Controller::OnClose() {
    opened_.Close();
    if (view) UIExtender::PlaySound(view->soundClose);
}

// Turning pages does not touch the flag, so the wait lasts through all pages until OnClose.
engine::Task<void> UI_Study_Controller::AsyncWaitClick() {
    return opened_.WaitCleared();
}

}  // namespace Marovane::Runtime
