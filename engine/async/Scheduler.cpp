/*
 * Queues suspended coroutines and callbacks on the main thread and runs those that are due at each
 * pump or at the end of the frame. The entries hold plain coroutine handles that own nothing: a
 * frame belongs to its Task or, once detached, to the per-thread registry here, which shutdown
 * empties. Schedulers on one thread nest through a saved pointer to the previous one. Only the
 * inbox is locked, so every other way of posting must stay on the scheduler's own thread.
 */
#include "engine/async/Scheduler.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/LogSink.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
namespace {
thread_local std::unordered_map<PromiseBase*, std::coroutine_handle<>>* tDetached = nullptr;
// While true, a Task released inside a dying frame destroys its unfinished child instead of
// detaching it, so teardown adds no new entries to the registry.
thread_local bool tTearingDown = false;

std::unordered_map<PromiseBase*, std::coroutine_handle<>>& Detached() {
    if (!tDetached) tDetached = new std::unordered_map<PromiseBase*, std::coroutine_handle<>>();
    return *tDetached;
}
}  // namespace

void ReportUnobserved(std::exception_ptr e) noexcept {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    try {
        LogSink::Default().Write(LogLevel::Error, "Unhandled exception in task: " + what);
    } catch (...) {
    }
}

void RegisterDetached(PromiseBase* p, std::coroutine_handle<> h) noexcept {
    try {
        Detached()[p] = h;
        // Set only after the insertion succeeded, so the promise's destructor unregisters just
        // what was stored.
        p->registered = true;
    } catch (...) {
    }
}

void UnregisterDetached(PromiseBase* p) noexcept {
    if (tDetached) tDetached->erase(p);
    p->registered = false;
}

bool IsTearingDown() noexcept { return tTearingDown; }

// Destroys every detached frame still suspended; the Tasks inside them destroy their own children.
void DestroyDetachedFrames() noexcept {
    if (!tDetached) return;
    bool was = tTearingDown;
    tTearingDown = true;
    // Starts again from begin() each time because destroying one frame can run destructors that
    // change the map.
    while (!tDetached->empty()) {
        auto it = tDetached->begin();
        auto h = it->second;
        // Cleared before the frame dies, otherwise the promise's destructor would unregister an
        // entry already erased here.
        it->first->registered = false;
        tDetached->erase(it);
        h.destroy();
    }
    tTearingDown = was;
}
}  // namespace detail

namespace {
thread_local Scheduler* tCurrent = nullptr;
}

Scheduler::Scheduler(const Time& time) : time_(time) {
    previous_ = tCurrent;
    tCurrent = this;
}

Scheduler::~Scheduler() {
    Shutdown();
    if (tCurrent == this) tCurrent = previous_;
}

Scheduler& Scheduler::Current() {
    if (!tCurrent) throw std::logic_error("no scheduler is running on this thread");
    return *tCurrent;
}

bool Scheduler::HasCurrent() { return tCurrent != nullptr; }

double CurrentScaledTime() { return Scheduler::Current().time().time(); }
double CurrentUnscaledTime() { return Scheduler::Current().time().unscaledTime(); }

namespace {
Scheduler::Entry MakeEntry(Scheduler::Kind kind, std::coroutine_handle<> h, double due = 0, double interval = 0) {
    Scheduler::Entry e;
    e.kind = kind;
    e.h = h;
    e.due = due;
    e.interval = interval;
    return e;
}
}  // namespace

void Scheduler::PostNextFrame(std::coroutine_handle<> h) { entries_.push_back(MakeEntry(Kind::NextFrame, h)); }

void Scheduler::PostDelay(double scaledDue, std::coroutine_handle<> h) {
    entries_.push_back(MakeEntry(Kind::Delay, h, scaledDue));
}

void Scheduler::PostRealtime(double unscaledDue, std::coroutine_handle<> h) {
    entries_.push_back(MakeEntry(Kind::Realtime, h, unscaledDue));
}

void Scheduler::PostWaitUntil(std::function<bool()> pred, double intervalSeconds, std::coroutine_handle<> h) {
    // The first check waits a full interval: posted at 10.0 with 0.5, the predicate is first
    // called at a pump at 10.5 or later.
    Entry e = MakeEntry(Kind::WaitUntil, h, time_.unscaledTime() + intervalSeconds, intervalSeconds);
    e.pred = std::move(pred);
    entries_.push_back(std::move(e));
}

void Scheduler::PostEndOfFrame(std::coroutine_handle<> h) { endOfFrame_.push_back(h); }

void Scheduler::PostFromAnyThread(std::function<void()> fn) {
    std::lock_guard lock(inboxMutex_);
    inbox_.push_back(std::move(fn));
}

void Scheduler::Post(std::function<void()> fn) {
    Entry e = MakeEntry(Kind::Callback, {});
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
}

bool Scheduler::IsDue(Entry& e) {
    switch (e.kind) {
        case Kind::NextFrame:
        case Kind::Callback:
            return true;
        case Kind::Delay:
            // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 give
            // 0.9999999999999999, which still meets a due time of 1.0.
            return time_.time() >= e.due - 1e-9;
        case Kind::Realtime:
            return time_.unscaledTime() >= e.due - 1e-9;
        case Kind::WaitUntil:
            if (time_.unscaledTime() < e.due - 1e-9) return false;
            if (e.pred()) return true;
            // Counted from now, not from the missed due time, so a late pump causes no burst of
            // checks.
            e.due = time_.unscaledTime() + e.interval;
            return false;
    }
    return false;
}

void Scheduler::Pump() {
    std::vector<std::function<void()>> inbox;
    {
        std::lock_guard lock(inboxMutex_);
        // Swapped out so the functions run without the lock and may post to the inbox themselves.
        // Entries they add with Post are still taken by this same pump.
        inbox.swap(inbox_);
    }
    for (auto& fn : inbox) fn();

    std::vector<Entry> current;
    // Resumed coroutines post into the emptied entries_, so the reference into current stays valid
    // and a loop of next-frame waits advances once per pump.
    current.swap(entries_);
    std::vector<Entry> remaining;
    for (size_t i = 0; i < current.size(); ++i) {
        Entry& e = current[i];
        bool due;
        try {
            due = IsDue(e);
        } catch (...) {
            // A predicate that throws ends its wait; the waiter resumes and sees nothing special.
            detail::ReportUnobserved(std::current_exception());
            due = true;
        }
        if (!due) {
            remaining.push_back(std::move(e));
            continue;
        }
        if (e.kind == Kind::Callback) {
            try {
                e.fn();
            } catch (...) {
                detail::ReportUnobserved(std::current_exception());
            }
        } else {
            e.h.resume();
        }
    }
    // Entries registered during this pump come after the older ones still waiting.
    for (auto& e : entries_) remaining.push_back(std::move(e));
    entries_.swap(remaining);
}

void Scheduler::RunEndOfFrame() {
    std::vector<std::coroutine_handle<>> q;
    // A coroutine that waits for the end of frame again lands in the fresh list and resumes at the
    // next call.
    q.swap(endOfFrame_);
    for (auto h : q) h.resume();
}

void Scheduler::Shutdown() {
    // Dropped before the frames are destroyed, so no entry is left with a handle to a dead frame.
    entries_.clear();
    endOfFrame_.clear();
    {
        std::lock_guard lock(inboxMutex_);
        inbox_.clear();
    }
    detail::DestroyDetachedFrames();
    // Destroying frames may have run destructors that posted nothing useful; drop it all.
    entries_.clear();
    endOfFrame_.clear();
}

}  // namespace engine
