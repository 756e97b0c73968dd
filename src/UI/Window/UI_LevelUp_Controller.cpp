/*
 * Finds what one level added to a unit by refreshing its attributes twice, at Level - 1 and at
 * Level, and showing the differences. Opening pauses the operate feature and starts the sound;
 * OnUpdate watches that sound and then allows closing; OnClose resumes, releases the waiters and
 * computes the full attributes again. The rows, players_ and the two value arrays share one index
 * order, with the level at 0.
 */
#include "UI/Window/UI_LevelUp_Controller.h"

#include "Data/Role/Role.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Global.h"
#include "UI/UIExtender.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_LevelUp_Controller);

using Ostrel::Utility::DebugUtil;

UI_LevelUp_Controller::UI_LevelUp_Controller(Ostrel::UI::UIBaseManager* m, Ostrel::UI::UIBaseView* v)
    : UIWindowController(m, v), levelUpView(dynamic_cast<UI_LevelUp_View*>(v)) {}

void UI_LevelUp_Controller::OnInit(const std::any&) {
    if (!levelUpView) return;
    UIExtender::InitWaitClick(levelUpView->等待点击);
    if (levelUpView->关闭) {
        levelUpView->关闭->onClick.RemoveAllListeners();
        levelUpView->关闭->onClick.AddListener([this] { Close<UI_LevelUp_Controller>(); });
    }
    // Caches the typewriter that sits on each gain text. A row without one keeps null, which every
    // use of players_ tests for.
    for (size_t i = 0; i < players_.size(); ++i) {
        engine::Text* tip = levelUpView->rows[i].tip;
        players_[i] =
            tip && tip->gameObject() ? tip->gameObject()->GetComponent<engine::TextTypewriter>() : nullptr;
    }
}

void UI_LevelUp_Controller::OnOpen(const std::any& content) {
    // The pointer form of any_cast gives null for another content type instead of throwing; the
    // second test below catches an empty shared_ptr.
    const auto* role = std::any_cast<std::shared_ptr<Role>>(&content);
    if (!role || !*role) {
        DebugUtil::LogError("Level Up 界面参数不正确!", DebugUtil::红);
        return;
    }
    currentRole_ = *role;
    Role& unit = *currentRole_;
    if (levelUpView) UIExtender::SetWaitClick(false, levelUpView->等待点击, levelUpView->关闭);
    if (auto& bus = Feature_Message::MESSAGE) {
        bus->Send(EM_MessageID::SwitchMenuDisplayInMap, false);
        bus->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    }
    if (Global::OPERATE) Global::OPERATE->Pause();
    isOpened_.Open();
    ClearLevelUpTip();

    // Refreshing overwrites the unit's own attribute fields, so the old values must be copied out
    // before the refresh at the new level. The unit must already carry its new Level here.
    unit.RefreshRoleAttribute(unit.Level - 1, false, false, false, false, false);
    oldAttribute_ =
        RoleAttribute{unit.九维生命值上限, unit.九维行动点,   unit.九维力量,     unit.九维魔力, unit.九维技巧,
                      unit.九维敏捷,       unit.九维物理抗性, unit.九维魔法抗性, unit.九维幸运};
    // Same order as kRows: index i is written to rows[i] and later subtracted from after[i].
    const std::array<int, 10> before = {unit.Level - 1,     oldAttribute_.生命值上限, oldAttribute_.行动点,
                                        oldAttribute_.力量, oldAttribute_.魔力,       oldAttribute_.技巧,
                                        oldAttribute_.敏捷, oldAttribute_.物理抗性,   oldAttribute_.魔法抗性,
                                        oldAttribute_.幸运};
    if (levelUpView)
        for (size_t i = 0; i < before.size(); ++i)
            if (engine::Text* t = levelUpView->rows[i].current) t->setText(std::to_string(before[i]));

    unit.RefreshRoleAttribute(unit.Level, false, false, false, false, false);
    const std::array<int, 10> after = {
        unit.Level,    unit.九维生命值上限, unit.九维行动点,   unit.九维力量,     unit.九维魔力,
        unit.九维技巧, unit.九维敏捷,       unit.九维物理抗性, unit.九维魔法抗性, unit.九维幸运};
    // The level row gains exactly 1, since before[0] is Level - 1. For the others, 12 before and
    // 14 after types out +2, while an unchanged value shows no gain.
    ShowLevelUpTip(players_[0], 1);
    for (size_t i = 1; i < after.size(); ++i) ShowLevelUpTip(players_[i], after[i] - before[i]);

    engine::AudioSource* source = nullptr;
    if (levelUpView && Global::AUDIO && !levelUpView->soundLevelUp.empty())
        source = Global::AUDIO->PlaySound(levelUpView->soundLevelUp);
    soundAudioSource_ = source;
    // Set even when source is null, because only OnUpdate, while this is true, makes the window
    // closable again.
    isPlaySound_ = true;
}

void UI_LevelUp_Controller::OnUpdate() {
    if (!isPlaySound_) return;
    // A jingle that could not be played counts as finished.
    engine::AudioSource* source = soundAudioSource_.get();
    if (source && source->isPlaying()) return;
    // Cleared so that closing is enabled once per opening, not on each frame.
    isPlaySound_ = false;
    soundAudioSource_ = nullptr;
    if (levelUpView) UIExtender::SetWaitClick(true, levelUpView->等待点击, levelUpView->关闭);
}

void UI_LevelUp_Controller::OnClose() {
    if (Global::OPERATE) Global::OPERATE->Resume();
    if (levelUpView) UIExtender::PlaySound(levelUpView->soundClick);
    // Waiters notice this at their next poll, after this method has returned, so they continue
    // with the attributes already recomputed below.
    isOpened_.Close();
    for (auto* player : players_)
        if (player) player->ShowText("");
    if (!currentRole_) return;
    Role& unit = *currentRole_;
    // Replaces the growth-only values left by OnOpen. It comes before the item and health bar
    // updates so that they follow the full attributes.
    unit.RefreshRoleAttribute(unit.Level, true, true, true, true, true);
    unit.UpdateUsableItem();
    unit.UpdateHpBar();
}

engine::Task<void> UI_LevelUp_Controller::AsyncWaitClick() {
    return isOpened_.WaitCleared();
}

void UI_LevelUp_Controller::OnClickOK() {
    // Goes through the button, so the listener added in OnInit does the closing.
    if (levelUpView && levelUpView->关闭) levelUpView->关闭->Click();
}

std::string UI_LevelUp_Controller::LevelUpTipText(int offset) {
    if (offset <= 0) return std::string();
    return "{size a=4}<level>+" + std::to_string(offset) + "</level>{/size}";
}

// A gain of 0 or less leaves the row untouched, which is why OnOpen clears all rows first.
void UI_LevelUp_Controller::ShowLevelUpTip(engine::TextTypewriter* textPlayer, int offset) {
    if (textPlayer && offset > 0) textPlayer->ShowText(LevelUpTipText(offset));
}

void UI_LevelUp_Controller::ClearLevelUpTip() {
    if (!levelUpView) return;
    for (auto& row : levelUpView->rows)
        if (row.tip) row.tip->setText("");
    for (auto* player : players_)
        if (player) player->ShowText("");
}

}  // namespace Marovane::Runtime
