/*
 * Turns lost HP into action points at the attribute refresh and records the amount under the
 * unit's ID. The duel handler later reads that record to find which battles exist only because of
 * the bonus, and marks them.
 */
#include "Logic/Skills/Skill_亢奋.h"

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Duel.h"
#include "Logic/RuleSupport.h"
#include "Utility/Runtime/MathUtil.h"

namespace Logic {

using namespace Marovane::Runtime;
using Ostrel::Utility::MathUtil;

Skill_亢奋::Skill_亢奋() {
    apPlusDictionary.reserve(64);
    Trigger.Register(EM_TriggerTime::常驻增益, this, &Skill_亢奋::常驻增益);
    Trigger.Register(EM_TriggerTime::战斗次数, this, &Skill_亢奋::战斗次数);
}

int Skill_亢奋::ApFromSkill(const Role& unit) const {
    const Vector2Int m1 = RuleSupport::SkillData(ID()).modifier1;
    const float lost = static_cast<float>(RuleSupport::LostHpPercent(unit)) / 100.0f;
    const float share = static_cast<float>(m1.x) / 100.0f;
    // Rounded up before the awakened factor: 50 percent lost, m1.x 40 and 11 points give 2.2, so
    // 3, and with m1.y 2 an awakened unit gets 6.
    int bonus = RuleSupport::CeilToInt(lost * share * static_cast<float>(unit.九维行动点));
    if (unit.IsAwakened) bonus *= m1.y;
    return bonus;
}

void Skill_亢奋::常驻增益(std::shared_ptr<Role> unit) {
    const int bonus = ApFromSkill(*unit);
    unit->ModifierRoleAttribute(EM_RoleAttribute::行动点, bonus);
    // Overwritten, not summed, so the record matches the latest refresh alone.
    apPlusDictionary[unit->ID] = bonus;
}

void Skill_亢奋::战斗次数(std::shared_ptr<Duel> duel) {
    const std::shared_ptr<Role>& me = duel->me;
    ResetTriggerEffect(me);
    if (!me->DuelWeapon) return;
    // A unit never refreshed in a level has no recorded bonus: it gained nothing.
    const auto recorded = apPlusDictionary.find(me->ID);
    const int added = recorded == apPlusDictionary.end() ? 0 : recorded->second;
    const int total = me->九维行动点;
    const int cost = me->DuelWeapon->database->行动力消耗;
    // With 12 points, 4 of them added, and a cost of 4, from is 2 and to is 3: the battle at index
    // 2 is owed to the skill.
    const int from = MathUtil::Divide(total - added, cost);
    const int to = MathUtil::Divide(total, cost);
    const int battles = static_cast<int>(duel->myBattleList.size());
    // Bounded by the list as well, since it may hold fewer battles than the points would pay for.
    for (int i = from; i < to && i < battles; ++i)
        if (i >= 0) RuleSupport::Mark(*duel->myBattleList[i], ID());
    if (from < to) TriggerEffect(me);
}

}  // namespace Logic
