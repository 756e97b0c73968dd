#pragma once
// The states that close a battle (moment 28, then the next battle or the duel's end) and the duel
// (moment 29, the experience windows of the surviving sides, the duel pages closed, duelOver set).
#include <memory>

#include "Feature/Show/ShowState.h"

namespace Marovane::Runtime {
class Role;
}

namespace Marovane::Runtime::Show {

class State_BattleOver : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
};

class State_DuelOver : public ShowState {
public:
    using ShowState::ShowState;
    engine::Task<void> OnEnterAsync() override;
    void OnState() override;

    // The experience of one side, in its window, awaited until the window (and any level-up it
    // chains) is done; nothing at the maximum level.
    static engine::Task<void> PlayExpAnime(std::shared_ptr<Role> me, std::shared_ptr<Role> other);

    bool isWaiting = false;

private:
    static engine::Task<void> Closing();
};

}  // namespace Marovane::Runtime::Show
