#pragma once
// The affixes that, as a weapon aura, give their holder a protective bonus with one layer from the
// holder itself (the bonus rule makes its effect).
#include <memory>

#include "Data/Enum/EM_Bonus.h"
#include "Logic/Affix.h"

namespace Logic {

class WeaponBonusAffix : public Affix {
public:
    Marovane::Runtime::EM_Bonus BonusID() const { return bonusID_; }
    void 武器光环(std::shared_ptr<Marovane::Runtime::Role> holder);

protected:
    explicit WeaponBonusAffix(Marovane::Runtime::EM_Bonus bonusID);

private:
    Marovane::Runtime::EM_Bonus bonusID_;
};

}  // namespace Logic
