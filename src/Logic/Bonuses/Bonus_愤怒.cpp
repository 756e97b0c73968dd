#include "Logic/Bonuses/Bonus_愤怒.h"

namespace Logic {

Bonus_愤怒::Bonus_愤怒() = default;

}  // namespace Logic
