/*
 * Lowers the defender's two defences before damage is generated and restores them before the
 * attack ends. The fields carry the amounts taken from the first handler to the second, so the two
 * must run as a pair around one attack.
 */
#include "Logic/Skills/Skill_破甲.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Skill.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_破甲::Skill_破甲() {
    Trigger.Register(EM_TriggerTime::伤害生成前, this, &Skill_破甲::伤害生成前);
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &Skill_破甲::攻击结束前);
}

void Skill_破甲::伤害生成前(std::shared_ptr<Battle> battle, bool isAttacker) {
    const Role& holder = *(isAttacker ? battle->attacker : battle->defender);
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker)) return;
    if (battle->attacker->IsAwakened || Feature_Skill::RandomSkill(ID(), battle, isAttacker))
        Active(battle, RuleSupport::IsLeft(holder));
}

void Skill_破甲::Active(const std::shared_ptr<Battle>& battle, bool isLeft) {
    const int p = RuleSupport::Scaled(RuleSupport::SkillData(ID()).modifier1, battle->attacker->IsAwakened);
    const std::shared_ptr<Role>& defender = battle->defender;
    const float share = static_cast<float>(p) / 100.0f;
    // Rounded up, so a small defence still loses at least 1: 30 percent of 25 is 7.5, which takes
    // 8.
    const int physical = RuleSupport::CeilToInt(share * static_cast<float>(defender->物理防御力));
    const int magic = RuleSupport::CeilToInt(share * static_cast<float>(defender->魔法防御力));
    // Summed because the skill can fire twice in one attack. The second cut works on the lowered
    // value: after 25 falls to 17, 30 percent takes 6 more, and 14 are owed back.
    offsetPhysical += physical;
    offsetMagic += magic;
    target = defender;
    hadActive = true;
    defender->UpdateBattleAttribute(Role::EM_BattleAttribute::物理防御力, -physical);
    defender->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法防御力, -magic);
    RuleSupport::Mark(*battle, ID());
    // The hit mark goes to the side opposite the holder, the effect to the holder's own.
    RuleSupport::QueueWhenHit(!isLeft, ID());
    ShowEffect(isLeft, true);
}

void Skill_破甲::攻击结束前(std::shared_ptr<Battle> battle, bool isAttacker) {
    // The first call that passes restores the sum and clears hadActive, so a second call in the
    // same attack gives nothing back twice.
    if (!Feature_Skill::CheckSkillActive(ID(), battle, isAttacker) || !hadActive) return;
    target->UpdateBattleAttribute(Role::EM_BattleAttribute::物理防御力, offsetPhysical);
    target->UpdateBattleAttribute(Role::EM_BattleAttribute::魔法防御力, offsetMagic);
    offsetPhysical = 0;
    offsetMagic = 0;
    hadActive = false;
    target.reset();
}

}  // namespace Logic
