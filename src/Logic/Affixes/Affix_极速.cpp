#include "Logic/Affixes/Affix_极速.h"

namespace Logic {

Affix_极速::Affix_极速() = default;

}  // namespace Logic
