/*
 * Spends stored rage on one attack in two steps: the boost goes on before damage is made, and
 * comes off before the attack ends, when the drain is paid. The active flag and modifier carry the
 * boost from the first step to the second. They belong to the rule object, not to the unit, so
 * each boost must be taken back before another attacker's begins.
 */
#include "Logic/Bonuses/Bonus_愤怒.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Bonus_愤怒::Bonus_愤怒() {
    Trigger.Register(EM_TriggerTime::伤害生成前, this, &Bonus_愤怒::伤害生成前);
    Trigger.Register(EM_TriggerTime::攻击结束前, this, &Bonus_愤怒::攻击结束前);
}

void Bonus_愤怒::伤害生成前(std::shared_ptr<Battle> battle, bool isAttacker) {
    // A miss returns before the rage is touched, so it stays stored for a later attack.
    if (!isAttacker || RuleSupport::Duel().CurrentHitState == EM_HitState::Miss) return;
    Role& attacker = *battle->attacker;
    const std::shared_ptr<Marovane::Runtime::Bonus> rage = attacker.GetBonusByID(ID());
    if (!rage || rage->GetTotalCount() <= 0) return;
    const int perLayer = RuleSupport::Scaled(RuleSupport::SkillData(EM_Skill::加倍奉还).modifier1,
                                             ID() == EM_Bonus::愤怒_觉醒);
    // With 2 per layer, 12 layers give a boost of 24.
    for (const auto& [source, layers] : rage->CountInfo()) modifier += layers * perLayer;
    active = true;
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, modifier);
    // The layers can go now, since modifier remembers the amount to take back.
    rage->Clear();
}

void Bonus_愤怒::攻击结束前(std::shared_ptr<Battle> battle, bool isAttacker) {
    if (!isAttacker || !active || modifier == 0) return;
    Role& attacker = *battle->attacker;
    // The exact negative of what was added, so both attacks return to their earlier values.
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::物理攻击力, -modifier);
    attacker.UpdateBattleAttribute(Role::EM_BattleAttribute::魔法攻击力, -modifier);
    active = false;
    modifier = 0;
    const float drained = static_cast<float>(RuleSupport::Duel().currentDamage) *
                          static_cast<float>(RuleSupport::SkillData(EM_Skill::加倍奉还).modifier2.x) / 100.0f;
    // Rounded up: 15 damage at 30 percent is 4.5, which heals 5. No damage means no heal and no
    // message.
    const int drain = RuleSupport::CeilToInt(drained);
    if (drain <= 0) return;
    attacker.UpdateHp(drain, false);
    if (Feature_Message::MESSAGE)
        Feature_Message::MESSAGE->Send(EM_MessageID::UpdateBattleHpBar, RuleSupport::IsLeft(attacker));
}

}  // namespace Logic
