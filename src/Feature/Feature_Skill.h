#pragma once
// The registry of the skill rules, keyed by EM_Skill.
#include "Data/Enum/EM_Skill.h"
#include "Feature/RuleRegistry.h"
#include "Logic/Skill.h"

namespace Marovane::Runtime {

class Feature_Skill : public RuleRegistry<EM_Skill, Logic::Skill> {
public:
    void OnAdd() override;
};

}  // namespace Marovane::Runtime
