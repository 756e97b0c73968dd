/*
 * The constructor registers no trigger; the class supplies its ID.
 */
#include "Logic/Bonuses/Bonus_幻影追击_觉醒.h"

namespace Logic {

Bonus_幻影追击_觉醒::Bonus_幻影追击_觉醒() = default;

}  // namespace Logic
