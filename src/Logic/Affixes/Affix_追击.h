#pragma once
// The affix 追击: its side gets power battles more, each marked with the affix's icon, also when the
// side's own count gave none.
#include <memory>

#include "Logic/Affix.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Affix_追击 : public Affix {
public:
    Affix_追击();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::追击; }
    void 战斗次数(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
