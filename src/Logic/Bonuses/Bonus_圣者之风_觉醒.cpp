#include "Logic/Bonuses/Bonus_圣者之风_觉醒.h"

namespace Logic {

Bonus_圣者之风_觉醒::Bonus_圣者之风_觉醒() = default;

}  // namespace Logic
