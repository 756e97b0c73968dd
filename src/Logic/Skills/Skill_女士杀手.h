#pragma once
// The skill 女士杀手: with a duel weapon against a woman, both attacks gain m1 and the hit rate m2 at
// duel start (each × y when awakened); the AI counts it as a counter to every woman.
#include <memory>

#include "Data/Enum/EM_Gender.h"
#include "Logic/Skill.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Skill_女士杀手 : public Skill {
public:
    Skill_女士杀手();
    Marovane::Runtime::EM_Skill ID() const override { return Marovane::Runtime::EM_Skill::女士杀手; }
    bool IsCounter(const std::shared_ptr<Role>& target) const override;

    // The boost of a skill against one gender (女士杀手, 黑寡妇), its trigger mark set when it applies.
    static void GenderBoost(Skill& skill, const std::shared_ptr<Marovane::Runtime::Duel>& duel,
                            Marovane::Runtime::EM_Gender against);

private:
    void 女士杀手(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
