#pragma once
// The states that open a duel and lead each battle up to its first attack: the opening animation
// with the duel-start level events, the battle start (next battle of the queue, the slide towards
// the attacker, moment 23), the skill captions and the run-up.
#include "Feature/Show/BattleShowData.h"
#include "Feature/Show/ShowState.h"

namespace Marovane::Runtime::Show {

class State_DuelStartAnime : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;

    bool isInGameEvent = false;
    bool isPlayOver = false;

private:
    static engine::Task<void> Step(State_DuelStartAnime* self);
};

class State_BattleStart : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;

    bool isPlayOver = false;
    // There is no battle at the current index: the queue is used up or empty.
    bool noBattle = false;
};

class State_SkillText : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;
    engine::Task<void> OnExitAsync() override;

    int paramHash = 0;
    BattleShowData attackerData;
    int skillTextIndex = 0;
    bool isPlaying = false;
    bool isPlayOver = false;

private:
    void NextCaption();
};

class State_Run : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;

    bool isPlayOver = false;
    int stateHash = 0;
    BattleShowData attackerData;
};

}  // namespace Marovane::Runtime::Show
