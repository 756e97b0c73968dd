#pragma once
// The triggers of the presentation machine: when a presentation state is left and where to. Most
// read a flag of their own state or the duel's progress; the five tip triggers interrupt the
// presentation with a tip when a battle's attacker is stunned or its weapon is broken and fire once
// the player has closed it.
#include <string>

#include "Utility/Runtime/FSM/FSM_Trigger.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime::Show {

#define OSTREL_SHOW_TRIGGER(Name)                            \
    class Name final : public Ostrel::Utility::FSM_Trigger { \
    public:                                                  \
        using FSM_Trigger::FSM_Trigger;                      \
        bool Handler() override;                             \
    };

OSTREL_SHOW_TRIGGER(Trigger_BattleAnime)
OSTREL_SHOW_TRIGGER(Trigger_CanBattle)
OSTREL_SHOW_TRIGGER(Trigger_NoBattle)
OSTREL_SHOW_TRIGGER(Trigger_SkillText)
OSTREL_SHOW_TRIGGER(Trigger_Run)
OSTREL_SHOW_TRIGGER(Trigger_Attack_Hit)
OSTREL_SHOW_TRIGGER(Trigger_Attack_Miss)
OSTREL_SHOW_TRIGGER(Trigger_Attack_Critical)
OSTREL_SHOW_TRIGGER(Trigger_AttackOver)
OSTREL_SHOW_TRIGGER(Trigger_CounterDead)
OSTREL_SHOW_TRIGGER(Trigger_BattleOver)
OSTREL_SHOW_TRIGGER(Trigger_CanNextAttack)
OSTREL_SHOW_TRIGGER(Trigger_Back)
OSTREL_SHOW_TRIGGER(Trigger_CanNextBattle)
OSTREL_SHOW_TRIGGER(Trigger_DuelOver)

#undef OSTREL_SHOW_TRIGGER

// The family of the tip triggers: idle, then windowOpened (the tip pending or open), then
// triggerOver (closed by the player), then fired on the next test.
class TipTrigger : public Ostrel::Utility::FSM_Trigger {
public:
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override;

    bool windowOpened = false;
    bool triggerOver = false;

protected:
    // The battle gate of this trigger (last battle, not the last, or none).
    virtual bool Gate() const = 0;
    virtual void Check() = 0;
    void CloseTip();
    // Opens the tip with the text; its close runs CloseTip.
    void OpenTip(const std::string& text);
};

// Stunned attacker: the tip 0.75 s after the slide.
class StunTrigger : public TipTrigger {
public:
    using TipTrigger::TipTrigger;
    void CloseTipWindow() { CloseTip(); }
    void Trigger() { CloseTip(); }

protected:
    void Check() override;

private:
    static engine::Task<void> Delayed(StunTrigger* self, std::string text);
};

// Broken weapon of the attacker: the tip at once. An attacker without a duel weapon is logged and
// its battle passed over without a tip.
class BrokenTrigger : public TipTrigger {
public:
    using TipTrigger::TipTrigger;
    void Trigger() { CloseTip(); }

protected:
    void Check() override;
};

class Trigger_CantBattle final : public StunTrigger {
public:
    using StunTrigger::StunTrigger;

protected:
    bool Gate() const override;
};

class Trigger_Stun_Battle_Last final : public StunTrigger {
public:
    using StunTrigger::StunTrigger;

protected:
    bool Gate() const override;
};

class Trigger_Broken_Battle final : public BrokenTrigger {
public:
    using BrokenTrigger::BrokenTrigger;

protected:
    bool Gate() const override;
};

class Trigger_Broken_Battle_Last final : public BrokenTrigger {
public:
    using BrokenTrigger::BrokenTrigger;

protected:
    bool Gate() const override;
};

class Trigger_Broken_Attack final : public BrokenTrigger {
public:
    using BrokenTrigger::BrokenTrigger;

protected:
    bool Gate() const override { return true; }
};

}  // namespace Marovane::Runtime::Show
