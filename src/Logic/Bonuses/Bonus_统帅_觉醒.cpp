/*
 * Adds no trigger; the inherited handler tells this kind by ID().
 */
#include "Logic/Bonuses/Bonus_统帅_觉醒.h"

namespace Logic {

Bonus_统帅_觉醒::Bonus_统帅_觉醒() = default;

}  // namespace Logic
