#pragma once
// Stands in for the skill kinds whose rules are not written yet: a rule object that acts on nothing,
// entered for every kind the skill registry lacks, so that units with any skill can be made.
#include <memory>

#include "Data/Enum/EM_Skill.h"
#include "Feature/Feature_Skill.h"
#include "Logic/Skill.h"

namespace testing_support {

class QuietSkill : public Logic::Skill {
public:
    explicit QuietSkill(Marovane::Runtime::EM_Skill id) : id_(id) {}
    Marovane::Runtime::EM_Skill ID() const override { return id_; }

private:
    Marovane::Runtime::EM_Skill id_;
};

inline void FillMissingSkills() {
    using namespace Marovane::Runtime;
    for (const auto& m : EnumInfo<EM_Skill>::members)
        if (!Feature_Skill::DB.contains(m.value))
            Feature_Skill::DB.Add(m.value, std::make_shared<QuietSkill>(m.value));
}

}  // namespace testing_support
