#pragma once
// The counter affixes: before the duel starts, both attack values of the holder rise by the affix's
// power against an opponent whose job carries the affix's tag (whatever kind of attack the holder
// uses); the same tag tells the AI that the weapon counters a target.
#include <memory>

#include "Data/Enum/EM_JobTag.h"
#include "Logic/Affix.h"

namespace Marovane::Runtime {
class Duel;
}

namespace Logic {

class CounterAffix : public Affix {
public:
    bool IsCounter(const std::shared_ptr<Marovane::Runtime::Role>& target) const override;
    void 决斗开始前(std::shared_ptr<Marovane::Runtime::Duel> duel);

protected:
    explicit CounterAffix(Marovane::Runtime::EM_JobTag tag);

private:
    Marovane::Runtime::EM_JobTag tag_;
};

}  // namespace Logic
