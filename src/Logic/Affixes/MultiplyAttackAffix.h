#pragma once
// The affixes that multiply the holder's attacks in each battle it attacks in: the battle's attacks
// so far are repeated until there are power times as many (strength 100 each), and the affix's icon
// marks the battle. As defender they do nothing.
#include <memory>

#include "Logic/Affix.h"

namespace Marovane::Runtime {
class Battle;
}

namespace Logic {

class MultiplyAttackAffix : public Affix {
public:
    void 攻击次数(std::shared_ptr<Marovane::Runtime::Battle> battle, bool isAttacker);

protected:
    MultiplyAttackAffix();
};

}  // namespace Logic
