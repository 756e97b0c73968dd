#pragma once
// The level-title window, opened with the level's title text: it shows the title for TITLE_SECONDS
// of unscaled time and then sends OnLevelTitleAnimeEnd once; it stays open until its opener closes
// it. A content that is not a text shows nothing and never sends the message.
#include <string>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

class UI_LevelTitle_View : public Ostrel::UI::UIWindowView {
public:
    void BindWidgets() override;
    engine::Text* titleText = nullptr;
};

class UI_LevelTitle_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_LevelTitle_View;
    using UIWindowController::UIWindowController;

    static constexpr float TITLE_SECONDS = 1.5f;

    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;

    std::string shownTitle;

private:
    bool playing = false;
    float shownSeconds = 0;
};

}  // namespace Marovane::Runtime
