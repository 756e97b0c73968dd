/*
 * Adds attack steps while a unit's run of layers lasts and remembers the last count per unit, from
 * which the amount to take back is worked out. Each 伤害生成前 reads the layers of the unit on the
 * given side: above 1 adds a step, below 1 resets, and exactly 1 changes nothing. The counts are
 * dropped before each duel is set up.
 */
#include "Logic/Bonuses/Bonus_连续加成.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Global.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_连续加成::Bonus_连续加成() {
    Trigger.Register(EM_TriggerTime::决斗初始化前, this, &Bonus_连续加成::决斗初始化前);
    Trigger.Register(EM_TriggerTime::伤害生成前, this, &Bonus_连续加成::伤害生成前);
}

int Bonus_连续加成::Step() const {
    // ID() is virtual, so the awakened subclass takes the product here: a pair (5, 2) gives 5
    // normally and 10 awakened.
    return RuleSupport::Scaled(RuleSupport::SkillData(EM_Skill::连续加成).modifier1,
                               ID() == EM_Bonus::连续加成_觉醒);
}

void Bonus_连续加成::决斗初始化前() {
    lastCountDic.clear();
}

void Bonus_连续加成::伤害生成前(std::shared_ptr<Battle> battle, bool isAttacker) {
    const std::shared_ptr<Role>& unit = isAttacker ? battle->attacker : battle->defender;
    lastCountDic.try_emplace(unit->ID, Global::MIN);
    const int layers = RuleSupport::Layers(*unit, ID());
    if (layers > 1)
        叠加(unit, layers);
    else if (layers < 1)
        清零(unit);
}

void Bonus_连续加成::叠加(const std::shared_ptr<Role>& unit, int newCount) {
    const int step = Step();
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, step);
    unit->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, step);
    lastCountDic[unit->ID] = newCount;
}

void Bonus_连续加成::清零(const std::shared_ptr<Role>& unit) {
    int& last = lastCountDic[unit->ID];
    if (last > 1) {
        // The first step is added at count 2, so last − 1 steps are undone: after counts 2, 3 and
        // 4 with a step of 5, back is 5 × (1 − 4) = −15. This relies on 叠加 having run once for
        // each count from 2 to last.
        const int back = Step() * (1 - last);
        unit->UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, back);
        unit->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, back);
    }
    last = 0;
}

}  // namespace Logic
