/*
 * Adds its battles to the duel when the 战斗次数 trigger fires.
 */
#include "Logic/Affixes/Affix_追击.h"

#include "Feature/Duel.h"

namespace Logic {

using namespace Marovane::Runtime;

Affix_追击::Affix_追击() {
    Trigger.Register(EM_TriggerTime::战斗次数, this, &Affix_追击::战斗次数);
}

void Affix_追击::战斗次数(std::shared_ptr<Duel> duel) {
    const int power = Power();
    // Power 2 appends two battles with an icon each; zero or less appends none.
    for (int i = 0; i < power; ++i) duel->AppendBattle()->AppendIcon(ID());
}

}  // namespace Logic
