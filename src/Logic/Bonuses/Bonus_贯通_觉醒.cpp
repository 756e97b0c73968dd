/*
 * Adds no trigger; the inherited handlers tell this kind by ID().
 */
#include "Logic/Bonuses/Bonus_贯通_觉醒.h"

namespace Logic {

Bonus_贯通_觉醒::Bonus_贯通_觉醒() = default;

}  // namespace Logic
