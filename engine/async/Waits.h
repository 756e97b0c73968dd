#pragma once
// The waits of the async contract. Each suspends the awaiting coroutine into the current scheduler.
//   Delay(seconds)            scaled game time (frozen at time scale 0)
//   DelayRealtime(ms)         unscaled time
//   NextFrame()               the next pump
//   EndOfFrame()              after this frame's rendering
//   WaitUntil(pred, ms)       tests at once, then every ms of unscaled time at the pumps
//
// g++ 12 may destroy a temporary with a destructor twice when it sits inside a co_await expression
// that suspends (a predicate lambda capturing a shared or weak pointer, a std::string argument).
// Name such an awaiter first: `auto wait = WaitUntil(...); co_await wait;`.
#include <coroutine>
#include <functional>

#include "engine/async/Scheduler.h"

namespace engine {

double CurrentScaledTime();
double CurrentUnscaledTime();

struct DelayAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        Scheduler::Current().PostDelay(CurrentScaledTime() + seconds, h);
    }
    void await_resume() const noexcept {}
};

struct RealtimeAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        Scheduler::Current().PostRealtime(CurrentUnscaledTime() + seconds, h);
    }
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { Scheduler::Current().PostNextFrame(h); }
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { Scheduler::Current().PostEndOfFrame(h); }
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    std::function<bool()> pred;
    double intervalSeconds;
    bool await_ready() const { return pred(); }
    void await_suspend(std::coroutine_handle<> h) {
        Scheduler::Current().PostWaitUntil(std::move(pred), intervalSeconds, h);
    }
    void await_resume() const noexcept {}
};

inline DelayAwaiter Delay(double seconds) { return {seconds}; }
inline RealtimeAwaiter DelayRealtime(int milliseconds) { return {milliseconds / 1000.0}; }
inline NextFrameAwaiter NextFrame() { return {}; }
inline EndOfFrameAwaiter EndOfFrame() { return {}; }
inline WaitUntilAwaiter WaitUntil(std::function<bool()> pred, int intervalMs = 0) {
    return {std::move(pred), intervalMs / 1000.0};
}

}  // namespace engine
