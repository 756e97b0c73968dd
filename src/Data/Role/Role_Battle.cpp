// The unit record's duel attributes and experience.
#include <algorithm>
#include <stdexcept>

#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "Feature/Feature_Message.h"
#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/MathUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::MathUtil;

namespace {
// A weapon whose 类型 is not set counts as no magic book.
bool IsMagicBook(const Item& weapon) {
    return weapon.database->类型 && weapon.database->类型->id == EM_ItemType::魔法书;
}
// Stands in for the weapon test when a unit has no DuelWeapon; a missing job gives false.
bool HasMagicTag(const SO_Job* job) {
    return job && std::find(job->jobTypeList.begin(), job->jobTypeList.end(), EM_JobTag::魔法) !=
                      job->jobTypeList.end();
}
}  // namespace

// Rebuilds this unit's ten duel attributes from its 九维 values, DuelWeapon and terrain corrections.
// Both units need their DuelWeapon set beforehand, and other must not be null. With 九维力量 12, a
// weapon 攻击力 of 5 and 地形攻击力修正 2, 物理攻击力 is first 17, then 19, with 加成 2.
void Role::CalBattleAttribute(const std::shared_ptr<Role>& other) {
    // The 加成 halves are only ever added to, so they restart at zero or the last duel's corrections
    // would pile up.
    物理攻击力加成 = 魔法攻击力加成 = 物理防御力加成 = 魔法防御力加成 = 命中率加成 = 0;
    闪避率加成 = 必杀率加成 = 必杀闪避率加成 = 必杀伤害比例加成 = 技能发动率加成 = 0;
    bonusInfos.Clear();

    const SO_Config& c = *SO_Config::CONFIG;
    IsCanAttack = DuelWeapon != nullptr;
    if (DuelWeapon) {
        const SO_Item& w = *DuelWeapon->database;
        IsMagicAttack = IsMagicBook(*DuelWeapon);
        // The weapon's 攻击力 goes into both attack values; IsMagicAttack records which kind the
        // weapon deals.
        物理攻击力 = 九维力量 + w.攻击力;
        魔法攻击力 = 九维魔力 + w.攻击力;
        命中率 = w.命中率 + MathUtil::Weighted(c.技巧命中权重, 九维技巧, c.幸运命中权重, 九维幸运);
        必杀率 = w.必杀率 + MathUtil::Weighted(c.技巧必杀权重, 九维技巧, c.幸运必杀权重, 九维幸运);
    } else {
        IsMagicAttack = HasMagicTag(Job.get());
        物理攻击力 = 魔法攻击力 = 命中率 = 必杀率 = 0;
    }
    闪避率 = MathUtil::Weighted(c.敏捷闪避权重, 九维敏捷, c.幸运闪避权重, 九维幸运);
    必杀闪避率 = MathUtil::Weighted(c.敏捷必闪权重, 九维敏捷, c.幸运必闪权重, 九维幸运);
    // Defence follows the opponent's attack kind: its weapon decides, or its job tag when it is
    // unarmed.
    IsMagicDefend = other->DuelWeapon ? IsMagicBook(*other->DuelWeapon) : HasMagicTag(other->Job.get());
    必杀伤害比例 = 150;
    物理防御力 = 九维物理抗性;
    魔法防御力 = 九维魔法抗性;
    技能发动率 = MathUtil::Weighted(c.技巧技能权重, 九维技巧, c.幸运技能权重, 九维幸运);

    // Terrain comes last because the plain assignments above would overwrite it. It also applies
    // to an unarmed unit, so its zero 命中率 becomes 地形命中率修正.
    UpdateBattleAttribute(EM_BattleAttribute::物理攻击力, 地形攻击力修正);
    UpdateBattleAttribute(EM_BattleAttribute::魔法攻击力, 地形攻击力修正);
    UpdateBattleAttribute(EM_BattleAttribute::物理防御力, 地形防御力修正);
    UpdateBattleAttribute(EM_BattleAttribute::魔法防御力, 地形防御力修正);
    UpdateBattleAttribute(EM_BattleAttribute::命中率, 地形命中率修正);
    UpdateBattleAttribute(EM_BattleAttribute::闪避率, 地形闪避率修正);
}

// Adds fixValue to the value and its 加成 together, so the part that came from corrections stays
// readable. Nothing is clamped: a negative fixValue can take either below zero.
void Role::UpdateBattleAttribute(EM_BattleAttribute type, int fixValue) {
    int* value = nullptr;
    int* bonus = nullptr;
    switch (type) {
        case EM_BattleAttribute::物理攻击力:
            value = &物理攻击力, bonus = &物理攻击力加成;
            break;
        case EM_BattleAttribute::魔法攻击力:
            value = &魔法攻击力, bonus = &魔法攻击力加成;
            break;
        case EM_BattleAttribute::物理防御力:
            value = &物理防御力, bonus = &物理防御力加成;
            break;
        case EM_BattleAttribute::魔法防御力:
            value = &魔法防御力, bonus = &魔法防御力加成;
            break;
        case EM_BattleAttribute::命中率:
            value = &命中率, bonus = &命中率加成;
            break;
        case EM_BattleAttribute::闪避率:
            value = &闪避率, bonus = &闪避率加成;
            break;
        case EM_BattleAttribute::必杀率:
            value = &必杀率, bonus = &必杀率加成;
            break;
        case EM_BattleAttribute::必杀闪避率:
            value = &必杀闪避率, bonus = &必杀闪避率加成;
            break;
        case EM_BattleAttribute::必杀伤害比例:
            value = &必杀伤害比例, bonus = &必杀伤害比例加成;
            break;
        case EM_BattleAttribute::技能发动率:
            value = &技能发动率, bonus = &技能发动率加成;
            break;
    }
    // A type outside the ten cases leaves both pointers null and throws before anything is
    // written.
    if (!value) throw std::out_of_range("type");
    *value += fixValue;
    *bonus += fixValue;
    if (Feature_Message::MESSAGE) Feature_Message::MESSAGE->SendSafe(EM_MessageID::UpdateBattleInfo);
}

// Adds offset and raises at most one level. With Exp 80 and offset 250 the sum is 330: one level
// gained, overflow 230, Exp 0. Passing 230 back in gives overflow 130, then 30, and the last call
// just stores Exp 30 and returns false.
bool Role::UpdateExp(int offset, int& overflow) {
    overflow = 0;
    if (offset < 0) {
        DebugUtil::LogError("错误, 获得的经验值为负值!", DebugUtil::红);
        return false;
    }
    // Saturation keeps a huge offset from wrapping to a negative Exp.
    Exp = MathUtil::SaturatingAdd(Exp, offset);
    if (Exp < 100) return false;
    const int maxLevel = SO_Config::CONFIG->MAX_LEVEL;
    Level += 1;
    // Reaching MAX_LEVEL discards the surplus, which ends a caller's loop on overflow.
    if (Level < maxLevel) {
        overflow = Exp - 100;
    } else {
        Level = maxLevel;
        overflow = 0;
    }
    // The surplus now lives only in overflow; leaving it in Exp too would count it twice on the
    // next call.
    Exp = 0;
    return true;
}

}  // namespace Marovane::Runtime
