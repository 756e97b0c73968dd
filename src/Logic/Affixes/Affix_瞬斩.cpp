#include "Logic/Affixes/Affix_瞬斩.h"

namespace Logic {

Affix_瞬斩::Affix_瞬斩() = default;

}  // namespace Logic
