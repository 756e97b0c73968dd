/*
 * Passes the tag 魔法 to CounterAffix, which does the matching and boosting.
 */
#include "Logic/Affixes/Affix_魔法克制.h"

namespace Logic {

Affix_魔法克制::Affix_魔法克制() : CounterAffix(Marovane::Runtime::EM_JobTag::魔法) {}

}  // namespace Logic
