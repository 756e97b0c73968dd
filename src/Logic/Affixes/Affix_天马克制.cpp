#include "Logic/Affixes/Affix_天马克制.h"

namespace Logic {

Affix_天马克制::Affix_天马克制() : CounterAffix(Marovane::Runtime::EM_JobTag::天马) {}

}  // namespace Logic
