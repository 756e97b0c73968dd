#include "Logic/Bonuses/Bonus_屏障.h"

namespace Logic {

Bonus_屏障::Bonus_屏障() = default;

}  // namespace Logic
