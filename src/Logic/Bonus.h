#pragma once
// The base of the bonus (status-effect) rules: one object per kind, acting through its trigger bus.
#include "Data/Enum/EM_Bonus.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/Message.h"

namespace Logic {

class Bonus {
public:
    using TriggerBus = Ostrel::Utility::Message<Marovane::Runtime::EM_TriggerTime>;

    virtual ~Bonus() = default;
    virtual Marovane::Runtime::EM_Bonus ID() const = 0;

    TriggerBus Trigger;
};

}  // namespace Logic
