#pragma once
// The registry of the skill rules, keyed by EM_Skill: one rule object per kind. It also raises the
// skills' per-frame event and holds the two shared tests of the battle skills: the activation gate
// by the skill asset's situation flags, and the skill roll.
#include <memory>

#include "Data/Enum/EM_Skill.h"
#include "Feature/LogicUpdateEvent.h"
#include "Feature/RuleRegistry.h"
#include "Logic/Skill.h"

namespace Marovane::Runtime {

class Battle;

class Feature_Skill : public RuleRegistry<EM_Skill, Logic::Skill> {
public:
    void OnAdd() override;
    // Raises OnLogicUpdate when it has handlers.
    void OnUpdate() override;

    // Whether the skill may act in the battle for the attacker's side (isAttacker) or the
    // defender's: side, the current attack's result, the distance and the battle attacker's kind of
    // attack, each against the skill asset's flags.
    static bool CheckSkillActive(EM_Skill skillID, const std::shared_ptr<Battle>& battle, bool isAttacker);
    // One draw from 0 to 99: the skill acts when the draw is at most the holder's 技能发动率 plus the
    // skill asset's probability.
    static bool RandomSkill(EM_Skill skillID, const std::shared_ptr<Battle>& battle, bool isAttacker);

    static inline LogicUpdateEvent OnLogicUpdate;

private:
    static void RegisterKinds();
};

}  // namespace Marovane::Runtime
