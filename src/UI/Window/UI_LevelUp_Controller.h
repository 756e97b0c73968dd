#pragma once
// Shown when a unit gains a level: the level and the nine attributes before the level-up and,
// beside each value that grew, its gain typed out with the level effect. The values are the growth
// of the level alone (no seed, job, skill, bonus or terrain); the full attributes are computed
// again at the close. The window becomes closable once the level-up jingle has ended (at once when
// there is no jingle to play).
#include <array>
#include <memory>
#include <string>

#include "Data/RoleAttribute.h"
#include "UI/Window/UIWindowController.h"
#include "UI/Window/UI_LevelUp_View.h"
#include "UI/Window/WindowFlag.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class TextTypewriter;
}  // namespace engine

namespace Marovane::Runtime {

class Role;

class UI_LevelUp_Controller : public Ostrel::UI::UIWindowController {
public:
    using ViewType = UI_LevelUp_View;
    UI_LevelUp_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view);

    void OnInit(const std::any& displayContent) override;
    // Content: std::shared_ptr<Role>; anything else logs an error and leaves the window not open.
    void OnOpen(const std::any& displayContent) override;
    void OnUpdate() override;
    void OnClose() override;

    // Completes once the window has closed (at once when it is not open).
    engine::Task<void> AsyncWaitClick();
    // The player's press of the close button (enabled once the jingle has ended).
    void OnClickOK();

    // The gain text of a row: "{size a=4}<level>+N</level>{/size}" for N above 0, else nothing.
    static std::string LevelUpTipText(int offset);
    void ShowLevelUpTip(engine::TextTypewriter* textPlayer, int offset);
    void ClearLevelUpTip();

    bool isOpened() const { return isOpened_.Get(); }
    bool isPlaySound() const { return isPlaySound_; }
    const RoleAttribute& oldAttribute() const { return oldAttribute_; }
    // The ten players of the gain texts, in row order.
    const std::array<engine::TextTypewriter*, 10>& players() const { return players_; }

    UI_LevelUp_View* const levelUpView;

private:
    Ostrel::UI::WindowFlag isOpened_;
    bool isPlaySound_ = false;
    std::shared_ptr<Role> currentRole_;
    engine::Ref<engine::AudioSource> soundAudioSource_;
    RoleAttribute oldAttribute_;
    std::array<engine::TextTypewriter*, 10> players_{};
};

}  // namespace Marovane::Runtime
