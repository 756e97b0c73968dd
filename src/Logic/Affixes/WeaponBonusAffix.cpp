/*
 * Answers the weapon aura trigger by making sure the holder has the bonus and setting its count.
 */
#include "Logic/Affixes/WeaponBonusAffix.h"

#include "Data/Role/Bonus.h"
#include "Data/Role/Role.h"

namespace Logic {

using namespace Marovane::Runtime;

WeaponBonusAffix::WeaponBonusAffix(EM_Bonus bonusID) : bonusID_(bonusID) {
    Trigger.Register(EM_TriggerTime::武器光环, this, &WeaponBonusAffix::武器光环);
}

void WeaponBonusAffix::武器光环(std::shared_ptr<Role> holder) {
    // An absent bonus is added first, since the next step dereferences the lookup's result.
    if (!holder->ContainsBonus(bonusID_))
        holder->AddBonus(bonusID_, std::make_shared<Marovane::Runtime::Bonus>(bonusID_, holder, 0));
    holder->GetBonusByID(bonusID_)->SetCount(holder, 1);
}

}  // namespace Logic
