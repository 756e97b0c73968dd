#include "Logic/Bonuses/Bonus_圣洁庇护.h"

namespace Logic {

Bonus_圣洁庇护::Bonus_圣洁庇护() = default;

}  // namespace Logic
