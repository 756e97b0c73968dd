#include "Logic/Bonuses/Bonus_诅咒.h"

namespace Logic {

Bonus_诅咒::Bonus_诅咒() = default;

}  // namespace Logic
