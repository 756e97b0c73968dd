#pragma once
// The base of the weapon-affix rules: one object per kind, acting through its trigger bus.
#include <memory>

#include "Data/Enum/EM_Affix.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/Message.h"

namespace Marovane::Runtime {
class Role;
}

namespace Logic {

class Affix {
public:
    using TriggerBus = Ostrel::Utility::Message<Marovane::Runtime::EM_TriggerTime>;
    using Role = Marovane::Runtime::Role;

    virtual ~Affix() = default;
    virtual Marovane::Runtime::EM_Affix ID() const = 0;
    virtual bool IsCounter(const std::shared_ptr<Marovane::Runtime::Role>& /*target*/) const { return false; }
    // The affix asset's power, read afresh each time.
    int Power() const;

    TriggerBus Trigger;
};

}  // namespace Logic
