/*
 * Compares two units for display; attack and defence come from the unit alone, and the opponent
 * counts only towards hit and critical.
 */
#include "UI/Battle/DuelForecast.h"

#include <algorithm>

namespace Marovane::Runtime {

DuelForecast DuelForecast::Of(const Role& me, const Role& other) {
    DuelForecast f;
    f.attack = std::max(0, me.IsMagicAttack ? me.魔法攻击力 : me.物理攻击力);
    f.defence = std::max(0, me.IsMagicDefend ? me.魔法防御力 : me.物理防御力);
    // For example, 130 less 20 is 110 and becomes 100; 60 less 75 becomes 0.
    f.hit = std::clamp(me.命中率 - other.闪避率, 0, 100);
    f.critical = std::clamp(me.必杀率 - other.必杀闪避率, 0, 100);
    return f;
}

int DuelForecast::AttackBonus(const Role& me) {
    return me.IsMagicAttack ? me.魔法攻击力加成 : me.物理攻击力加成;
}

int DuelForecast::DefenceBonus(const Role& me) {
    return me.IsMagicDefend ? me.魔法防御力加成 : me.物理防御力加成;
}

}  // namespace Marovane::Runtime
