#include "Logic/Affixes/Affix_屏障.h"

namespace Logic {

Affix_屏障::Affix_屏障() : WeaponBonusAffix(Marovane::Runtime::EM_Bonus::屏障) {}

}  // namespace Logic
