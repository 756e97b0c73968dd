#include "UI/Map/UI_LevelTitle_Controller.h"

#include "Feature/Feature_Message.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_LevelTitle_Controller);

void UI_LevelTitle_View::BindWidgets() {
    Bind(titleText, "Title");
}

void UI_LevelTitle_Controller::OnOpen(const std::any& displayContent) {
    const auto* title = std::any_cast<std::string>(&displayContent);
    playing = title != nullptr;
    shownSeconds = 0;
    shownTitle = title ? *title : std::string();
    if (auto* v = dynamic_cast<UI_LevelTitle_View*>(view); v && v->titleText)
        v->titleText->setText(shownTitle);
}

void UI_LevelTitle_Controller::OnUpdate() {
    if (!playing) return;
    if (engine::Runtime::HasCurrent()) shownSeconds += engine::Runtime::Current().time().unscaledDeltaTime();
    if (shownSeconds < TITLE_SECONDS) return;
    playing = false;
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnLevelTitleAnimeEnd);
}

}  // namespace Marovane::Runtime
