#pragma once
// The turn banner page, opened without content when a faction's turn begins: the faction's word over
// "PHASE" on a band in the faction's colour, the faction's sound once and its map music from the
// level's lists; once the banner's animation has played through it closes itself, and closing sends
// OnFactionTurnAnimeEnd (message 2), which the turn flow waits for. A page without an animator has
// nothing to wait for and closes on its next frame.
#include <string>

#include "Data/Enum/EM_Faction.h"
#include "UI/Panel/UIPanelController.h"
#include "UI/Panel/UIPanelView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Graphic;
class Text;
}  // namespace engine

namespace Marovane::Runtime {

class UI_Turn_View : public Ostrel::UI::UIPanelView {
public:
    void Deserialize(const nlohmann::json& j) override;
    void BindWidgets() override;
    engine::Graphic* 背景图 = nullptr;
    engine::Animator* 动画 = nullptr;
    engine::Text* 回合提示1 = nullptr;
    engine::Text* 回合提示2 = nullptr;
    std::string soundPlayerTurn;
    std::string soundEnemyTurn;
};

class UI_Turn_Controller : public Ostrel::UI::UIPanelController {
public:
    using ViewType = UI_Turn_View;
    using UIPanelController::UIPanelController;

    // What the banner shows for a faction: its word, the band's colour, the sound key (empty for 无)
    // and the level's music list (null for 无). Another value is an argument-out-of-range error.
    struct FactionLook {
        std::string word;
        engine::Color band;
        std::string sound;
        const std::vector<std::string>* music = nullptr;
    };
    FactionLook LookOf(EM_Faction faction) const;

    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

    bool canUpdate = false;

private:
    UI_Turn_View* turnView() const;
};

}  // namespace Marovane::Runtime
