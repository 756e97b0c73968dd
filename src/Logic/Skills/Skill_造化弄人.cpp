/*
 * Passes itself to the shared aura helper as the description of the aura, so ignoreSelf has to be
 * set before that call.
 */
#include "Logic/Skills/Skill_造化弄人.h"

#include "Data/Role/Role.h"
#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_造化弄人::Skill_造化弄人() {
    Trigger.Register(EM_TriggerTime::决斗光环, this, &Skill_造化弄人::造化弄人);
}

void Skill_造化弄人::造化弄人(std::shared_ptr<Role> holder) {
    ignoreSelf = holder->IsAwakened;
    RuleSupport::GiveDuelAuraLayers(*this, holder, EM_Bonus::诅咒);
}

}  // namespace Logic
