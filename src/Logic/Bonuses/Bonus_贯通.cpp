/*
 * Turns a stored charge into a boost for one attack, in a pair of handlers at its start and its
 * end. The modifier field links them: the first fills it and the second subtracts it. It sits on
 * the rule object rather than on the unit, so it must be back at zero before another unit's charge
 * is spent.
 */
#include "Logic/Bonuses/Bonus_贯通.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Global.h"
#include "Logic/RuleSupport.h"
#include "Utility/Runtime/MathUtil.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_贯通::Bonus_贯通() {
    Trigger.Register(EM_TriggerTime::攻击开始前, this, &Bonus_贯通::每次攻击开始前);
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &Bonus_贯通::每次攻击结束前);
}

void Bonus_贯通::每次攻击开始前(std::shared_ptr<Battle> battle, bool isAttacker) {
    // The defender's call is ignored, so a charge is not used up by being attacked.
    if (!isAttacker) return;
    Role& attacker = *battle->attacker;
    const std::shared_ptr<Marovane::Runtime::Bonus> charge = attacker.GetBonusByID(ID());
    if (!charge || charge->GetTotalCount() <= 0) return;
    const Vector2Int m1 = RuleSupport::SkillData(EM_Skill::贯通).modifier1;
    const int perLayer = RuleSupport::Scaled(m1, ID() == EM_Bonus::贯通_觉醒);
    // The sources are summed: 4 layers at 3 each give 12.
    for (const auto& [source, layers] : charge->CountInfo())
        modifier += Ostrel::Utility::MathUtil::Scale(layers, static_cast<float>(perLayer));
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::命中率, Global::MAX);
    // Spent at once, so the next attack finds no layers; modifier keeps the size of the boost for
    // the end handler.
    charge->Clear();
}

void Bonus_贯通::每次攻击结束前(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!isAttacker || modifier == 0) return;
    Role& attacker = *battle->attacker;
    if (RuleSupport::Layers(attacker, ID()) > 0) return;
    // These three steps mirror the ones at the start; a change to one side needs the same change
    // on the other.
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, -modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, -modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::命中率, -Global::MAX);
    // Zero marks that no boost is pending, and the next charge sums up from it.
    modifier = 0;
}

}  // namespace Logic
