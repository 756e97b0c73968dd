#include "Logic/Bonuses/Bonus_眩晕.h"

namespace Logic {

Bonus_眩晕::Bonus_眩晕() = default;

}  // namespace Logic
