#pragma once
// The opening-animation window, the first screen of a run: opened without content by the main
// feature at the end of the start-up. The opening plays under musicFire and ends on the title; the
// first tap skips to the title and starts musicGameTitle, the second covers the change with the
// loading bar, closes this window and opens the main menu. Closing it removes the main feature
// from the game world, so the opening shows once per run. Only a click begin counts (exactly one
// touch, begun in this frame).
#include <cstdint>
#include <string>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UIWindowView.h"

namespace engine {
class CanvasGroup;
}

namespace Marovane::Runtime {

// The opening's two layers: the animation ("开场动画") and the title ("标题"), each with a canvas
// group whose alpha the opening drives.
class UI_OpenAnime_View : public Ostrel::UI::UIWindowView {
public:
    engine::CanvasGroup* 开场动画 = nullptr;
    engine::CanvasGroup* 标题 = nullptr;
    std::string musicFire;
    std::string musicGameTitle;

    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
};

class UI_OpenAnime_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_OpenAnime_View;
    UI_OpenAnime_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Seconds of the opening until the title is fully shown; the title fades in over the last two.
    static constexpr float ANIME_SECONDS = 6.0f;
    static constexpr float TITLE_FADE_SECONDS = 2.0f;

    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClose() override;

    // What the player's tap does (OnUpdate calls it on a click begin).
    void OnTap();

    uint8_t skipNumber = 0;
    // Seconds of the opening shown (unscaled time).
    float animeSeconds = 0;
    UI_OpenAnime_View* const view;

private:
    void ShowAnime();
};

}  // namespace Marovane::Runtime
