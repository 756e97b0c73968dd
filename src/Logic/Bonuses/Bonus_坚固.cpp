#include "Logic/Bonuses/Bonus_坚固.h"

namespace Logic {

Bonus_坚固::Bonus_坚固() = default;

}  // namespace Logic
