#pragma once
// The main-thread scheduler: waits hand their suspended coroutine here with a condition, and the
// frame loop's pump resumes those that are due, once per frame (after Update, before LateUpdate).
// Work posted during a pump runs in a later pump. Other threads reach the main thread only through
// the inbox, which the pump drains first.
#include <coroutine>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of this thread's running engine; waits register with it.
    static Scheduler& Current();
    static bool HasCurrent();

    // Called by the waits when they suspend.
    void PostNextFrame(std::coroutine_handle<> h);
    void PostDelay(double scaledDue, std::coroutine_handle<> h);
    void PostRealtime(double unscaledDue, std::coroutine_handle<> h);
    void PostWaitUntil(std::function<bool()> pred, double intervalSeconds, std::coroutine_handle<> h);
    void PostEndOfFrame(std::coroutine_handle<> h);
    // Called from any thread: runs fn on the main thread at the next pump.
    void PostFromAnyThread(std::function<void()> fn);
    // Called by the main thread: runs fn at the next pump.
    void Post(std::function<void()> fn);

    // Called by the frame loop once per frame, after Update.
    void Pump();
    // Called by the frame loop after rendering.
    void RunEndOfFrame();
    // Called at shutdown and at the end of tests: drops every waiting entry and destroys the
    // detached frames that were waiting, so their locals are released.
    void Shutdown();

    size_t PendingCount() const { return entries_.size() + endOfFrame_.size(); }
    const Time& time() const { return time_; }

    enum class Kind { NextFrame, Delay, Realtime, WaitUntil, Callback };
    struct Entry {
        Kind kind = Kind::NextFrame;
        std::coroutine_handle<> h;
        double due = 0;
        double interval = 0;
        std::function<bool()> pred;
        std::function<void()> fn;
    };

private:
    bool IsDue(Entry& e);

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<std::coroutine_handle<>> endOfFrame_;
    std::mutex inboxMutex_;
    std::vector<std::function<void()>> inbox_;
    Scheduler* previous_ = nullptr;
};

}  // namespace engine
