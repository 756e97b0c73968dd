// Pins the async contract the game's long flows rely on: eager start, inline continuation of a
// finished await, exceptions to the awaiter, Forget logging, the waits' timing on a 1/60 s virtual
// clock (WaitUntil at once and every interval of unscaled time, also at time scale 0), long chains
// without stack growth, and waiting frames destroyed at shutdown.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using engine::Task;
using testing_support::HeadlessEngine;

namespace {

Task<int> Immediate(int v, std::vector<std::string>* trace) {
    trace->push_back("body");
    co_return v;
}

Task<void> AwaitsImmediate(std::vector<std::string>* trace) {
    int v = co_await Immediate(7, trace);
    trace->push_back("after " + std::to_string(v));
}

Task<void> WaitFrames(int n, int* counter) {
    for (int i = 0; i < n; ++i) {
        co_await engine::NextFrame();
        ++*counter;
    }
}

Task<int> Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
}

Task<std::string> CatchesChild() {
    try {
        co_await Throws();
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "none";
}

Task<void> ThrowsAtOnce() {
    throw std::runtime_error("sync boom");
    co_return;
}

Task<int> Chain(int depth) {
    if (depth == 0) {
        co_await engine::NextFrame();
        co_return 0;
    }
    int v = co_await Chain(depth - 1);
    co_return v + 1;
}

Task<void> WaitUntilFlag(const bool* flag, int ms, int* resumedAtFrame, engine::Runtime* rt) {
    auto wait = engine::WaitUntil([flag] { return *flag; }, ms);
    co_await wait;
    *resumedAtFrame = int(rt->time().frameCount());
}

Task<void> DelayThenMark(double seconds, bool* done) {
    co_await engine::Delay(seconds);
    *done = true;
}

Task<void> RealtimeThenMark(int ms, bool* done) {
    co_await engine::DelayRealtime(ms);
    *done = true;
}

struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

Task<void> WaitsForever(int* destroyed) {
    Tracker t{destroyed};
    co_await engine::WaitUntil([] { return false; }, 100);
}

}  // namespace

TEST(Task, StartsEagerlyAndContinuesInlineWhenDone) {
    HeadlessEngine e;
    std::vector<std::string> trace;
    auto t = AwaitsImmediate(&trace);
    // Everything ran inside the call, no frame needed.
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "after 7"}));
}

TEST(Task, ResumesFromThePumpOncePerFrame) {
    HeadlessEngine e;
    int counter = 0;
    auto t = WaitFrames(3, &counter);
    EXPECT_EQ(counter, 0);
    e.Step(1);
    EXPECT_EQ(counter, 1);
    e.Step(2);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(t.IsDone());
}

TEST(Task, ExceptionsReachTheAwaiter) {
    HeadlessEngine e;
    auto t = CatchesChild();
    e.Step(1);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), "caught boom");
    auto direct = Throws();
    e.Step(1);
    EXPECT_THROW(direct.Result(), std::runtime_error);
}

TEST(Task, ForgottenTaskLogsItsExceptionAndNeverEndsTheProgram) {
    HeadlessEngine e;
    engine::LogCapture cap;
    Throws().Forget();
    EXPECT_FALSE(cap.Contains("boom"));
    e.Step(1);
    EXPECT_TRUE(cap.Contains("Unhandled exception in task: boom"));
    ThrowsAtOnce().Forget();
    EXPECT_TRUE(cap.Contains("sync boom"));
}

TEST(Task, LongChainCompletesWithoutGrowingTheStack) {
    HeadlessEngine e;
    auto t = Chain(2000);
    e.Step(1);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 2000);
}

TEST(Waits, WaitUntilTestsAtOnceThenEveryInterval) {
    HeadlessEngine e;
    bool flag = true;
    int at = -1;
    auto t = WaitUntilFlag(&flag, 50, &at, &e.rt());
    EXPECT_EQ(at, 0);  // true at once: no suspension

    flag = false;
    at = -1;
    auto t2 = WaitUntilFlag(&flag, 50, &at, &e.rt());
    e.Step(2);
    flag = true;  // set during frame 2; the next check is due at 50 ms (frame 3 at 1/60 s)
    e.Step(1);
    EXPECT_EQ(at, 3);
}

TEST(Waits, WaitUntilGoesOnAtTimeScaleZeroWhileDelayStandsStill) {
    HeadlessEngine e;
    e.rt().time().setTimeScale(0);
    bool flag = false, delayed = false, realtime = false;
    int at = -1;
    auto a = WaitUntilFlag(&flag, 200, &at, &e.rt());
    auto b = DelayThenMark(0.1, &delayed);
    auto c = RealtimeThenMark(100, &realtime);
    flag = true;
    e.Step(12);  // 0.2 s of unscaled time
    EXPECT_EQ(at, 12);
    EXPECT_TRUE(realtime);
    EXPECT_FALSE(delayed);
    e.rt().time().setTimeScale(1);
    e.Step(6);
    EXPECT_TRUE(delayed);
}

TEST(Waits, DelayCountsScaledTime) {
    HeadlessEngine e;
    bool done = false;
    auto t = DelayThenMark(0.5, &done);
    auto r = e.StepUntil([&] { return done; }, 100);
    EXPECT_TRUE(r.satisfied);
    EXPECT_EQ(r.frames, 30);
}

TEST(Waits, WaitingFramesAreDestroyedAtShutdown) {
    int destroyed = 0;
    {
        HeadlessEngine e;
        WaitsForever(&destroyed).Forget();
        auto owned = WaitsForever(&destroyed);
        e.Step(3);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
}

namespace {
bool gReleased = false;
// The predicate is named before the co_await: g++ 12 destroys a lambda temporary with non-trivial
// captures twice when it sits inside a co_await expression that suspends.
Task<void> WaitOnWeak(std::shared_ptr<int> p) {
    std::weak_ptr<int> w = p;
    auto wait = engine::WaitUntil([w] { return gReleased || w.expired(); }, 0);
    co_await wait;
}
}  // namespace

TEST(Waits, NamedPredicateCapturingAWeakPointerSurvivesTheSuspension) {
    HeadlessEngine e;
    auto p = std::make_shared<int>(1);
    std::weak_ptr<int> watch = p;
    {
        auto t = WaitOnWeak(p);
        e.Step(2);
        EXPECT_FALSE(t.IsDone());
        gReleased = true;
        e.Step(1);
        EXPECT_TRUE(t.IsDone());
    }
    EXPECT_EQ(p.use_count(), 1);
    p.reset();
    EXPECT_TRUE(watch.expired());
}
