/*
 * Passes itself as the aura to the shared layer helper; ActiveDistance reports the range from the
 * field written just before that call.
 */
#include "Logic/Skills/Skill_圣洁庇护.h"

#include "Logic/RuleSupport.h"

namespace Logic {

using namespace Marovane::Runtime;

Skill_圣洁庇护::Skill_圣洁庇护() {
    Trigger.Register(EM_TriggerTime::决斗光环, this, &Skill_圣洁庇护::圣洁庇护);
}

void Skill_圣洁庇护::圣洁庇护(std::shared_ptr<Role> holder) {
    activeDistance = 1;
    RuleSupport::GiveDuelAuraLayers(*this, holder, EM_Bonus::圣洁庇护);
}

}  // namespace Logic
