/*
 * Listens for the start of an awakening and may set the target's flag; it never clears one.
 */
#include "Logic/Affixes/Affix_觉醒.h"

#include "Data/Role/Role.h"
#include "DataBase/SO_Role.h"

namespace Logic {

using namespace Marovane::Runtime;

Affix_觉醒::Affix_觉醒() {
    Trigger.Register(EM_TriggerTime::觉醒开始时, this, &Affix_觉醒::觉醒开始时);
}

void Affix_觉醒::觉醒开始时(std::shared_ptr<Role> actor, std::shared_ptr<Role> target) {
    // The Database test comes first because a unit without a record has no id to compare.
    if (actor->Database && actor->Database->id == EM_Role::艾莉 && actor->IsAwakened) target->IsAwakened = true;
}

}  // namespace Logic
