#pragma once
// The affix 爆发: before the duel starts, the holder's skill activation rate rises by its power.
#include <memory>

#include "Logic/Affix.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class Affix_爆发 : public Affix {
public:
    Affix_爆发();
    Marovane::Runtime::EM_Affix ID() const override { return Marovane::Runtime::EM_Affix::爆发; }
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);
};

}  // namespace Logic
