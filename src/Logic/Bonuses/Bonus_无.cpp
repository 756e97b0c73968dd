#include "Logic/Bonuses/Bonus_无.h"

namespace Logic {

Bonus_无::Bonus_无() = default;

}  // namespace Logic
