/*
 * Passes itself and the base bonus kind to the shared aura helper when the duel aura trigger
 * fires.
 */
#include "Logic/Skills/Skill_统帅.h"

#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_统帅::Skill_统帅() {
    Trigger.Register(EM_TriggerTime::决斗光环, this, &Skill_统帅::统帅);
}

void Skill_统帅::统帅(std::shared_ptr<Role> holder) {
    RuleSupport::GiveDuelAuraLayers(*this, holder, EM_Bonus::统帅);
}

}  // namespace Logic
