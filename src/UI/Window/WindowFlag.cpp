/*
 * Implements the waits as polled conditions over shared state.
 */
#include "UI/Window/WindowFlag.h"

#include "engine/async/Waits.h"

namespace Ostrel::UI {

namespace {
engine::Task<void> PollCleared(std::shared_ptr<const WindowFlag::State> state, int periodMs) {
    // Counting closes catches a quick reopening: if the count was 3 and is now 4, the wait ends
    // although open is true again.
    const long closes = state->closes;
    auto wait =
        engine::WaitUntil([state, closes] { return !state->open || state->closes != closes; }, periodMs);
    co_await wait;
}
}  // namespace

engine::Task<void> WaitUntilSet(std::shared_ptr<const bool> flag, int periodMs) {
    auto wait = engine::WaitUntil([flag] { return *flag; }, periodMs);
    co_await wait;
}

engine::Task<void> WindowFlag::WaitCleared(int periodMs) const {
    return PollCleared(state_, periodMs);
}

}  // namespace Ostrel::UI
