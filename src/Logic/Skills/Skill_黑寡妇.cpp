/*
 * Reuses the gender boost of 女士杀手 with the target gender set to male, passing itself as the skill
 * that gives it.
 */
#include "Logic/Skills/Skill_黑寡妇.h"

#include "Data/Role/Role.h"
#include "Logic/Skills/Skill_女士杀手.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_黑寡妇::Skill_黑寡妇() {
    Trigger.Register(EM_TriggerTime::决斗开始前, this, &Skill_黑寡妇::黑寡妇);
}

bool Skill_黑寡妇::IsCounter(const std::shared_ptr<Role>& target) const {
    // A null target is no counter.
    return target && target->Gender == EM_Gender::男性;
}

void Skill_黑寡妇::黑寡妇(std::shared_ptr<Duel> duel) {
    Skill_女士杀手::GenderBoost(*this, duel, EM_Gender::男性);
}

}  // namespace Logic
