#pragma once
// A window's open flag, shared with the waits that poll it. It is written and read on the main
// thread only: a wait tests it at once and then at the pumps of the frame loop, every period of
// unscaled time. The state is shared, so a window that is gone while a caller still waits is never
// touched. A wait also ends when the window closed and was opened again before the check (a close
// action that opens the same window), so no waiter misses its close.
#include <memory>

#include "engine/async/Task.h"

namespace Ostrel::UI {

class WindowFlag {
public:
    struct State {
        bool open = false;
        long closes = 0;
    };
    void Open() { state_->open = true; }
    void Close() {
        state_->open = false;
        ++state_->closes;
    }
    // The close has begun: every wait started before it is released at its next check, even when
    // the window is opened again before the close ends.
    void Closing() { ++state_->closes; }
    bool Get() const { return state_->open; }
    // Completes once the window has closed after this call (at once when it is not open); checked
    // every periodMs.
    engine::Task<void> WaitCleared(int periodMs = 200) const;

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Completes once the shared flag is true (at once when it already is); checked every periodMs on the
// main thread.
engine::Task<void> WaitUntilSet(std::shared_ptr<const bool> flag, int periodMs = 200);

}  // namespace Ostrel::UI
