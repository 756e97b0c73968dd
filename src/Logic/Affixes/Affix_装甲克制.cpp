/*
 * Passes the tag 重装甲 to CounterAffix, which does the matching and boosting.
 */
#include "Logic/Affixes/Affix_装甲克制.h"

namespace Logic {

Affix_装甲克制::Affix_装甲克制() : CounterAffix(Marovane::Runtime::EM_JobTag::重装甲) {}

}  // namespace Logic
