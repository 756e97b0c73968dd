#include "Logic/Affixes/Affix_力量压制.h"

namespace Logic {

Affix_力量压制::Affix_力量压制() : CounterAffix(Marovane::Runtime::EM_JobTag::轻装甲) {}

}  // namespace Logic
