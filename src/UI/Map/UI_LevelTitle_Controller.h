#pragma once
// The level-title window, opened with the level's title text: the title plays on the object
// "动画播放控制位", whose animation deactivates it when it ends, while the level-start jingle plays.
// Once both are over it sends OnLevelTitleAnimeEnd (message 1) once; it stays open until its opener
// closes it. A content that is not a text shows nothing and never sends the message. A jingle that
// could not be played counts as over, and so does the animation of an object that carries no
// animator.
#include <string>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"
#include "engine/audio/AudioSource.h"

namespace engine {
class Text;
}

namespace Marovane::Runtime {

class UI_LevelTitle_View : public Ostrel::UI::UIWindowView {
public:
    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    engine::Text* 关卡标题 = nullptr;
    engine::GameObject* 动画播放控制位 = nullptr;
    std::string musicLevelStart;
};

class UI_LevelTitle_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_LevelTitle_View;
    using UIWindowController::UIWindowController;

    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;

    bool updatable = false;
    // The jingle's source while it is waited for; it may be taken back by its pool, so it is held
    // weakly and a source that is gone counts as finished.
    engine::Ref<engine::AudioSource> audioSource;

private:
    UI_LevelTitle_View* titleView() const;
};

}  // namespace Marovane::Runtime
