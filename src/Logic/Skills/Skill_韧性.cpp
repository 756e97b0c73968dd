/*
 * Keeps a defence bonus in step with lost HP by removing the old amount and applying a new one.
 * defendDictionary remembers what was applied to each unit, because the HP may have changed since
 * and the old amount can't be worked out again. Enable only adds, so Disable has to come before it
 * whenever a bonus is already on; duel setup starts both sides from 0.
 */
#include "Logic/Skills/Skill_韧性.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Duel.h"
#include "Feature/Feature_Duel.h"
#include "Logic/RuleSupport.h"
#include "Utility/Runtime/MathUtil.h"
#include "Utility/Runtime/RunTimeUtil.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_韧性::Skill_韧性() {
    defendDictionary.reserve(2);
    Trigger.Register(EM_TriggerTime::决斗初始化前, this, &Skill_韧性::决斗初始化前);
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_韧性::决斗开始前);
    Trigger.Register(EM_TriggerTime::攻击开始前, this, &Skill_韧性::攻击前后);
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &Skill_韧性::攻击前后);
}

void Skill_韧性::决斗初始化前() {
    // Amounts left from the previous duel are dropped here, so the first Disable of the new one
    // takes nothing off for them.
    defendDictionary.clear();
    const Feature_Duel& duel = RuleSupport::Duel();
    if (duel.challenger) defendDictionary[duel.challenger->ID] = 0;
    if (duel.acceptor) defendDictionary[duel.acceptor->ID] = 0;
}

void Skill_韧性::决斗开始前(std::shared_ptr<Duel> duel) {
    Enable(duel->me);
}

void Skill_韧性::攻击前后(std::shared_ptr<Battle> battle, bool isAttacker) {
    const std::shared_ptr<Role>& unit = isAttacker ? battle->attacker : battle->defender;
    // This order matters: Enable overwrites the stored amount, and without Disable first the old
    // defence would stay on the unit for good.
    Disable(unit);
    Enable(unit);
}

// Leaves the stored amount in place, so a second call without an Enable between would subtract it
// twice. A unit with no entry gets one of 0 and is left alone.
void Skill_韧性::Disable(const std::shared_ptr<Role>& unit) {
    const int applied = defendDictionary[unit->ID];
    if (applied == 0) return;
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::物理防御力, -applied);
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法防御力, -applied);
}

// With start 30, top 80, least 2, level 20 and m4.x 2, full is 10: 29 percent lost gives 0, 30
// gives 2, 55 gives 6, and 80 or more gives 10.
int Skill_韧性::Value(const Role& unit) const {
    const SO_Skill& data = RuleSupport::SkillData(ID());
    const int start = data.modifier1.x, top = data.modifier2.x, least = data.modifier3.x;
    const int lost = RuleSupport::LostHpPercent(unit);
    int value = 0;
    if (lost >= start) {
        int full = Ostrel::Utility::MathUtil::Divide(unit.Level, data.modifier4.x);
        // At low levels the quotient can fall below the minimum, which would make the bonus shrink
        // as HP is lost.
        if (full < least) full = least;
        value = lost < top ? RuleSupport::CeilToInt(Ostrel::Utility::RunTimeUtil::NumberScale(
                                 static_cast<float>(lost), static_cast<float>(start), static_cast<float>(top),
                                 static_cast<float>(least), static_cast<float>(full)))
                           : full;
    }
    if (unit.IsAwakened) value *= data.modifier1.y;
    return value;
}

void Skill_韧性::Enable(const std::shared_ptr<Role>& unit) {
    const int value = Value(*unit);
    const bool isLeft = RuleSupport::IsLeft(*unit);
    if (value <= 0) {
        // Storing 0 makes the next Disable a no-op, as nothing was added this time.
        defendDictionary[unit->ID] = 0;
        HideEffect(isLeft);
        return;
    }
    defendDictionary[unit->ID] = value;
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::物理防御力, value);
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法防御力, value);
    ShowEffect(isLeft, false);
}

}  // namespace Logic
