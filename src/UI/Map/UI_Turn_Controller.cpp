/*
 * Shows the banner for the faction whose turn it is and closes it when its animation ends. OnOpen
 * asks LookOf for the word, colour, sound and music, applies them and arms canUpdate; OnUpdate
 * then polls the animator and closes the page, and OnClose reports the end by message.
 */
#include "UI/Map/UI_Turn_Controller.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "DataBase/SO_Level.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Global.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Turn_Controller);

void UI_Turn_View::Deserialize(const nlohmann::json& j) {
    soundPlayerTurn = j.value("soundPlayerTurn", std::string());
    soundEnemyTurn = j.value("soundEnemyTurn", std::string());
}

void UI_Turn_View::BindWidgets() {
    Bind(背景图, "背景图");
    // The banner's animator, on its root or below; a banner drawn without one has nothing to wait for.
    动画 = gameObject() ? gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    Bind(回合提示1, "回合提示1");
    Bind(回合提示2, "回合提示2");
}

UI_Turn_View* UI_Turn_Controller::turnView() const {
    return dynamic_cast<UI_Turn_View*>(view);
}

// Without level data the word, colour and sound still come back and only the music is null. 友方
// shares the player's sound and 中立 the enemy's.
UI_Turn_Controller::FactionLook UI_Turn_Controller::LookOf(EM_Faction faction) const {
    const UI_Turn_View* v = turnView();
    const std::string player = v ? v->soundPlayerTurn : std::string();
    const std::string enemy = v ? v->soundEnemyTurn : std::string();
    const SO_Level* level = nullptr;
    if (Global::DATA)
        if (const auto* found = SO_Level::DB().Find(Global::DATA->CurrentLevelID)) level = found->get();
    // Picks one of the level's lists by member pointer and returns its address, not a copy, so the
    // result must not outlive the level's record.
    auto list = [level](const std::vector<std::string> SO_Level::*field) {
        return level ? &(level->*field) : nullptr;
    };
    switch (faction) {
        case EM_Faction::无:
            return {"NULL", {1, 1, 1, 0.6f}, "", nullptr};
        case EM_Faction::玩家:
            return {"PLAYER", {0, 0.2f, 1, 0.6f}, player, list(&SO_Level::地图背景乐_玩家)};
        case EM_Faction::友方:
            return {"FRIEND", {0, 0.5f, 0, 0.6f}, player, list(&SO_Level::地图背景乐_友方)};
        case EM_Faction::敌人:
            return {"ENEMY", {0.8f, 0.1f, 0.2f, 0.6f}, enemy, list(&SO_Level::地图背景乐_敌人)};
        case EM_Faction::中立:
            return {"NEUTRAL", {0.75f, 0, 0.75f, 0.6f}, enemy, list(&SO_Level::地图背景乐_中立)};
    }
    // Reached only by a value outside the five cases.
    throw std::out_of_range("faction");
}

void UI_Turn_Controller::OnOpen() {
    const EM_Faction faction = Global::DATA ? Global::DATA->CurrentTurnFaction : EM_Faction::无;
    const FactionLook look = LookOf(faction);
    if (UI_Turn_View* v = turnView()) {
        if (v->回合提示1) v->回合提示1->setText(look.word);
        if (v->回合提示2) v->回合提示2->setText("PHASE");
        if (v->背景图) v->背景图->color = look.band;
        // Restarts the animation; otherwise a finished run from an earlier opening could make
        // OnUpdate close the banner at once.
        if (v->动画) v->动画->Rebind();
    }
    // With 无 there is neither sound nor music, so whatever is playing goes on.
    if (faction != EM_Faction::无 && Global::AUDIO) {
        if (!look.sound.empty()) Global::AUDIO->PlaySound(look.sound);
        if (look.music && !look.music->empty()) Global::AUDIO->PlayMusic(*look.music);
    }
    canUpdate = true;
}

void UI_Turn_Controller::OnUpdate() {
    if (!canUpdate) return;
    const UI_Turn_View* v = turnView();
    engine::Animator* anim = v ? v->动画 : nullptr;
    // normalizedTime counts plays of the current state: 0.5 is halfway and the page waits until it
    // exceeds 1. A null animator skips the wait.
    if (anim && anim->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1) return;
    // Cleared before closing so that a later update cannot close the page a second time.
    canUpdate = false;
    Close();
}

// Sent on every close, not just the one from OnUpdate, so a banner closed by other means still
// reports its end.
void UI_Turn_Controller::OnClose() {
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->Send(EM_MessageID::OnFactionTurnAnimeEnd);
}

}  // namespace Marovane::Runtime
