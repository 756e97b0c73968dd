#pragma once
// The overture window, opened without content by the new game's first state: the story before
// level 1, its lines shown one after another over OVERTURE_SECONDS of game time under
// musicOverture. While a touch is held the game runs six times faster (set once when the touch
// state changes). The run marker ("序章文本动画控制位") is active while the overture runs; once the
// overture has played out the marker is cleared, and on the next frame PlayOver sets the time scale
// back to 1, opens the loading bar (left open for the turn flow to close), clears the marker and
// closes the window. The close stops the music and then sends OnOvertureAnimeEnd, once per overture.
#include <string>
#include <vector>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace engine {
class CanvasGroup;
}

namespace Marovane::Runtime {

class UI_Overture_View : public Ostrel::UI::UIWindowView {
public:
    // The object that carries the overture ("序章动画控制器"); nothing runs while it is inactive.
    engine::GameObject* 序章动画控制器 = nullptr;
    engine::GameObject* 序章文本动画控制位 = nullptr;
    // The story's lines ("序章文本1", "序章文本2", ...), shown in turn.
    std::vector<engine::CanvasGroup*> lines;
    std::string musicOverture;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_Overture_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Overture_View;
    UI_Overture_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    static constexpr float OVERTURE_SECONDS = 12.0f;
    static constexpr float FAST_TIME_SCALE = 6.0f;

    void OnInit(const std::any& displayContent) override;
    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClose() override;

    // A held touch speeds the game up to FAST_TIME_SCALE; its release sets 1 again.
    void PressedAccess();
    void PlayOver();

    engine::GameObject* 序章动画控制器 = nullptr;
    // Game seconds of the overture played.
    float playedSeconds = 0;
    UI_Overture_View* const view;

private:
    void PlayAnime();
};

}  // namespace Marovane::Runtime
