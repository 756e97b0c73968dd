#include "Logic/Bonuses/Bonus_圣洁庇护_觉醒.h"

namespace Logic {

Bonus_圣洁庇护_觉醒::Bonus_圣洁庇护_觉醒() = default;

}  // namespace Logic
