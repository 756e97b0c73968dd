#pragma once
// The banner of a won (true) or lost (false) level: it stops the music, shows its text and plays its
// jingle; AsyncWaitPlayOver() completes once the jingle has played out (at once when there was no
// jingle to play). The caller closes the banner. It takes no input.
#include <memory>

#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_Clear_View.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Marovane::Runtime {

class UI_Clear_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_Clear_View;
    UI_Clear_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    // Content: bool; anything else does nothing.
    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;

    engine::Task<void> AsyncWaitPlayOver();
    bool playingMusic() const { return !*playOver_; }

    UI_Clear_View* const clearView;

private:
    std::shared_ptr<bool> playOver_ = std::make_shared<bool>(true);
    engine::Ref<engine::AudioSource> audioSource_;
    bool hasSource_ = false;
};

}  // namespace Marovane::Runtime
