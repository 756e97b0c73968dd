/*
 * Adds no handlers: those the base registers read this kind's layers and step through the virtual
 * ID().
 */
#include "Logic/Bonuses/Bonus_连续加成_觉醒.h"

namespace Logic {

Bonus_连续加成_觉醒::Bonus_连续加成_觉醒() = default;

}  // namespace Logic
