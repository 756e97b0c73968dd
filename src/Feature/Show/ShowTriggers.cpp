/*
 * Decides when the presentation may leave a state: a Handler combines the duel's data with the
 * isPlayOver flag of the state its trigger belongs to. Some conditions are complements, such as a
 * further attack against the end of the battle, so changing one means checking its partner. The
 * tip triggers need several calls: they find a reason, open a window, wait for it to close and
 * then pass once.
 */
#include "Feature/Show/ShowTriggers.h"

#include <string>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Feature/Show/ShowStates_Attack.h"
#include "Feature/Show/ShowStates_Opening.h"
#include "UI/UISystem.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/async/Waits.h"

namespace Marovane::Runtime::Show {

using Ostrel::Utility::DebugUtil;

namespace {

Feature_Duel& Duel() {
    return *Global::DUEL;
}

bool HasBattle() {
    const Feature_Duel& d = Duel();
    return d.currentBattleIndex >= 0 && d.currentBattleIndex < static_cast<int>(d.battleList.size());
}

bool DefenderAlive() {
    // HasBattle() comes first because CurrentBattle() needs a valid index; false therefore also
    // covers having no battle.
    return HasBattle() && !Duel().CurrentBattle()->defender->IsDead;
}

bool WeaponIntact() {
    const auto& weapon = Duel().CurrentBattle()->attacker->DuelWeapon;
    return weapon && weapon->Durability > 0;
}

// The flag of the trigger's own state, when the state is of that class.
template <class S>
bool Over(const Ostrel::Utility::FSM_Trigger& t) {
    const auto* s = dynamic_cast<const S*>(t.SelfState);
    return s && s->isPlayOver;
}

bool OwnStateOver(const Ostrel::Utility::FSM_Trigger& t) {
    return Over<State_BattleStart>(t) || Over<State_AttackOver>(t);
}

}  // namespace

// ---------------------------------------------------------------- plain triggers

bool Trigger_BattleAnime::Handler() {
    return Over<State_DuelStartAnime>(*this) && Global::SHOW->isGameEventOver;
}

bool Trigger_CanBattle::Handler() {
    return DefenderAlive() && WeaponIntact() && Duel().CurrentBattle()->canAttack &&
           Over<State_BattleStart>(*this);
}

bool Trigger_NoBattle::Handler() {
    const auto* s = dynamic_cast<const State_BattleStart*>(SelfState);
    if (!s) return false;
    // The second case skips a queued battle whose defender is already dead, once the slide has
    // ended.
    return s->noBattle || (HasBattle() && !DefenderAlive() && s->isPlayOver);
}

bool Trigger_SkillText::Handler() {
    return Over<State_SkillText>(*this);
}

bool Trigger_Run::Handler() {
    return Over<State_Run>(*this);
}

bool Trigger_Attack_Hit::Handler() {
    return Duel().CurrentHitState == EM_HitState::Hit;
}

bool Trigger_Attack_Miss::Handler() {
    return Duel().CurrentHitState == EM_HitState::Miss;
}

bool Trigger_Attack_Critical::Handler() {
    return Duel().CurrentHitState == EM_HitState::Critical;
}

bool Trigger_AttackOver::Handler() {
    // The cast to the common base lets one trigger serve hit, miss and critical.
    return Over<State_AttackResult>(*this);
}

bool Trigger_CounterDead::Handler() {
    if (!HasBattle() || DefenderAlive() || !Over<State_AttackOver>(*this)) return false;
    // Placed after the checks, so the death animation waits until the attack end has played.
    if (engine::Animator* main = Global::SHOW->Main())
        main->SetTrigger(Global::SHOW->CounterData().isLeft ? BattleShowData::Param_Dead_Left
                                                            : BattleShowData::Param_Dead_Right);
    return true;
}

bool Trigger_BattleOver::Handler() {
    return DefenderAlive() && WeaponIntact() && Global::SHOW->IsLastAttack() && Over<State_AttackOver>(*this);
}

bool Trigger_CanNextAttack::Handler() {
    return DefenderAlive() && WeaponIntact() && !Global::SHOW->IsLastAttack() &&
           Over<State_AttackOver>(*this);
}

bool Trigger_Back::Handler() {
    return Over<State_Back>(*this);
}

bool Trigger_CanNextBattle::Handler() {
    return DefenderAlive() && !Global::SHOW->IsLastBattle();
}

bool Trigger_DuelOver::Handler() {
    // The exact opposite of Trigger_CanNextBattle: with the defender alive IsLastBattle() decides
    // between the two, and a dead defender ends the duel whichever battle it is.
    return !DefenderAlive() || Global::SHOW->IsLastBattle();
}

// ---------------------------------------------------------------- tip triggers

bool TipTrigger::Handler() {
    if (!HasBattle() || !Gate() || !DefenderAlive() || windowOpened) return false;
    // A closed tip lets the trigger pass once; clearing the flag readies it for a later battle.
    // Check() runs in an earlier call, so a reason that needs no window, such as a missing weapon,
    // passes on the following one.
    if (triggerOver) {
        triggerOver = false;
        return true;
    }
    if (OwnStateOver(*this)) Check();
    return false;
}

void TipTrigger::CloseTip() {
    windowOpened = false;
    triggerOver = true;
}

void TipTrigger::OpenTip(const std::string& text) {
    UI_Tip_Controller* tip =
        Global::UI && Global::UI->UI ? Global::UI->UI->Window().Open<UI_Tip_Controller>(text) : nullptr;
    if (!tip) {
        // Nothing to show it in: the player has nothing to close, the presentation goes on.
        CloseTip();
        return;
    }
    // The callback points to this trigger, which has to live until the tip is closed.
    tip->OK = [this] { CloseTip(); };
}

void StunTrigger::Check() {
    const std::shared_ptr<Battle>& battle = Duel().CurrentBattle();
    if (battle->canAttack) return;
    // Set before the delay rather than when the tip appears: calls during the 0.75 s would
    // otherwise start further tips.
    windowOpened = true;
    Delayed(this, battle->attacker->Name + " 被眩晕无法战斗").Forget();
}

engine::Task<void> StunTrigger::Delayed(StunTrigger* self, std::string text) {
    co_await engine::Delay(0.75);
    self->OpenTip(text);
}

void BrokenTrigger::Check() {
    const std::shared_ptr<Role>& attacker = Duel().CurrentBattle()->attacker;
    const std::shared_ptr<Item>& weapon = attacker->DuelWeapon;
    if (!weapon) {
        DebugUtil::LogError("错误, " + attacker->Name + " 没有决斗武器, 跳过本场战斗!", DebugUtil::红);
        triggerOver = true;
        return;
    }
    if (weapon->Durability > 0) return;
    // Must precede OpenTip(), which may call CloseTip() at once; the other order would leave
    // windowOpened set with no window to clear it.
    windowOpened = true;
    OpenTip(attacker->Name + " 的武器 " + weapon->database->名称 + " 已损坏");
}

bool Trigger_CantBattle::Gate() const {
    // The gates split on IsLastBattle(), so this trigger and Trigger_Stun_Battle_Last do not open
    // for the same battle; the Broken pair is divided likewise.
    return !Global::SHOW->IsLastBattle();
}

bool Trigger_Stun_Battle_Last::Gate() const {
    return Global::SHOW->IsLastBattle();
}

bool Trigger_Broken_Battle::Gate() const {
    return !Global::SHOW->IsLastBattle();
}

bool Trigger_Broken_Battle_Last::Gate() const {
    return Global::SHOW->IsLastBattle();
}

}  // namespace Marovane::Runtime::Show
