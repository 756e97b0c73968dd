/*
 * Adds no trigger; the inherited handler finds this kind by ID().
 */
#include "Logic/Bonuses/Bonus_眩晕_觉醒.h"

namespace Logic {

Bonus_眩晕_觉醒::Bonus_眩晕_觉醒() = default;

}  // namespace Logic
