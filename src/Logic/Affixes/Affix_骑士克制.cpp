/*
 * Passes the tag 骑士 to CounterAffix, which does the matching and boosting.
 */
#include "Logic/Affixes/Affix_骑士克制.h"

namespace Logic {

Affix_骑士克制::Affix_骑士克制() : CounterAffix(Marovane::Runtime::EM_JobTag::骑士) {}

}  // namespace Logic
