#include "Logic/Bonuses/Bonus_贯通.h"

namespace Logic {

Bonus_贯通::Bonus_贯通() = default;

}  // namespace Logic
