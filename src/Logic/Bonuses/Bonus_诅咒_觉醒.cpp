/*
 * Adds no trigger; the inherited handler finds this kind by ID().
 */
#include "Logic/Bonuses/Bonus_诅咒_觉醒.h"

namespace Logic {

Bonus_诅咒_觉醒::Bonus_诅咒_觉醒() = default;

}  // namespace Logic
