#pragma once
// The base of the skill rules: one object per skill kind, acting only through the handlers its
// constructor registers on its trigger bus, one per hook moment it cares about.
#include <memory>

#include "Data/Enum/EM_Skill.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/Message.h"

namespace Marovane::Runtime {
class Role;
}

namespace Logic {

class Skill {
public:
    using TriggerBus = Ostrel::Utility::Message<Marovane::Runtime::EM_TriggerTime>;

    virtual ~Skill() = default;
    virtual Marovane::Runtime::EM_Skill ID() const = 0;
    // The AI's priorities ask whether this skill counters the target.
    virtual bool IsCounter(const std::shared_ptr<Marovane::Runtime::Role>& /*target*/) const { return false; }

    TriggerBus Trigger;
    bool isTriggeredLeft = false;
    bool isTriggeredRight = false;
};

}  // namespace Logic
