#pragma once
// The states that play the attacks of one battle: the attack start (moments 24 to 26 around the hit
// roll and the damage), the three result states (hit, miss, critical) that apply the damage at the
// configured moment of the attack animation, the attack end (moment 27) and the way back to idle.
#include "Feature/Show/ShowState.h"

namespace Marovane::Runtime::Show {

class State_AttackStart : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
};

// The family of the three result states; they differ in their bool, their animator states and
// whether the blow lands (hit particles and weapon wear).
class State_AttackResult : public ShowState {
public:
    struct Look {
        int param;
        int stateLeft;
        int stateRight;
        bool strikes;
    };
    State_AttackResult(Ostrel::Utility::ClassId id, Look look) : ShowState(std::move(id)), look_(look) {}
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;

    bool isPlayOver = false;
    bool playHpAnime = false;

private:
    Look look_;
};

class State_Attack_Hit : public State_AttackResult {
public:
    explicit State_Attack_Hit(Ostrel::Utility::ClassId id);
};

class State_Attack_Miss : public State_AttackResult {
public:
    explicit State_Attack_Miss(Ostrel::Utility::ClassId id);
};

class State_Attack_Critical : public State_AttackResult {
public:
    explicit State_Attack_Critical(Ostrel::Utility::ClassId id);
};

class State_AttackOver : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;
    engine::Task<void> OnExitAsync() override;

    bool isPlayOver = false;
    int stateHash = 0;
};

class State_Back : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;

    bool isPlayOver = false;
};

}  // namespace Marovane::Runtime::Show
