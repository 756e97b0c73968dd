#include "Logic/Bonuses/Bonus_统帅.h"

namespace Logic {

Bonus_统帅::Bonus_统帅() = default;

}  // namespace Logic
