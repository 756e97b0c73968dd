/*
 * The constructor registers no trigger of its own for this bonus.
 */
#include "Logic/Bonuses/Bonus_幻影追击.h"

namespace Logic {

Bonus_幻影追击::Bonus_幻影追击() = default;

}  // namespace Logic
