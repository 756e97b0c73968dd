#include "Logic/Bonuses/Bonus_圣者之风.h"

namespace Logic {

Bonus_圣者之风::Bonus_圣者之风() = default;

}  // namespace Logic
