#include "Logic/Bonuses/Bonus_连续加成.h"

namespace Logic {

Bonus_连续加成::Bonus_连续加成() = default;

}  // namespace Logic
