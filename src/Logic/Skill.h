#pragma once
// The base of the skill rules: one object per skill kind, acting only through the handlers its
// constructor registers on its trigger bus, one per hook moment it cares about. Whatever a rule keeps
// outlives each duel; a rule that must tell units apart keys its state by their run-time IDs.
#include <memory>

#include "Data/Enum/EM_Skill.h"
#include "Logic/EM_TriggerTime.h"
#include "Utility/Runtime/Message.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {
class Role;
}

namespace Logic {

class Skill {
public:
    using TriggerBus = Ostrel::Utility::Message<Marovane::Runtime::EM_TriggerTime>;
    using Role = Marovane::Runtime::Role;

    virtual ~Skill() = default;
    virtual Marovane::Runtime::EM_Skill ID() const = 0;
    // The AI's priorities ask whether this skill counters the target.
    virtual bool IsCounter(const std::shared_ptr<Role>& /*target*/) const { return false; }
    // The after-duel step for the holder; done at once unless a skill has one.
    virtual engine::Task<void> 决斗结束后(std::shared_ptr<Role> me);

    // Marks (or clears) that the skill took effect for the unit's side of the duel screen: the left
    // side when the unit is the duel's left unit by run-time ID, else the right side.
    void TriggerEffect(const std::shared_ptr<Role>& role);
    void ResetTriggerEffect(const std::shared_ptr<Role>& role);

    // The duel screen's effect requests: once with the skill text, lasting, and lasting only when the
    // skill took effect on that side.
    void 技能特效_决斗前_跟随文本(bool isLeft);
    void 技能特效_决斗前_持续生效(bool isLeft);
    void 技能特效_决斗前_条件生效(bool isLeft);

    TriggerBus Trigger;
    bool isTriggeredLeft = false;
    bool isTriggeredRight = false;

protected:
    // Whether the unit stands on the duel screen's left side (by run-time ID).
    static bool IsLeft(const std::shared_ptr<Role>& role);
    void ShowEffect(bool isLeft, bool isDisplayOnce) const;
    void HideEffect(bool isLeft) const;
};

}  // namespace Logic
