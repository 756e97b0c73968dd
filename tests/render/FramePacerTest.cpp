// Pins the window's frame pacing on a virtual clock: at 60 frames a second with a sleep of whole
// milliseconds (rounded down, as the platform timer does) and frames of varying work, the mean frame
// time over 600 frames is 1/60 s within 1 % (rounding each frame's rest down alone gives 62 to 63
// frames a second); frames slower than the period are not slowed further and a stall does not make
// the following frames hurry; a period of 0 paces nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/platform/FramePacer.h"

using engine::FramePacer;

namespace {

struct Paced {
    double meanFrame = 0;
    int zeroSleeps = 0;
};

// Frames of `work(i)` seconds, each followed by the pacer's sleep rounded down to whole milliseconds
// plus up to 0.2 ms of timer lateness.
template <class Work>
Paced Simulate(int frames, double period, Work work) {
    FramePacer pacer;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> late(0, 0.0002);
    double t = 100.0;
    const double first = t;
    Paced run;
    for (int i = 0; i < frames; ++i) {
        const double start = t;
        t += work(i);
        const double sleep = pacer.SleepFor(start, t, period);
        if (sleep <= 0) ++run.zeroSleeps;
        const double ms = std::floor(sleep * 1000);
        if (ms > 0) t += ms / 1000 + late(rng);
    }
    run.meanFrame = (t - first) / frames;
    return run;
}

TEST(FramePacer, SixtyFramesASecondOnAverageWithWholeMillisecondSleeps) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> work(0.001, 0.012);
    const Paced run = Simulate(600, 1.0 / 60, [&](int) { return work(rng); });
    EXPECT_NEAR(run.meanFrame, 1.0 / 60, 0.01 / 60);
}

TEST(FramePacer, SlowFramesAreNotSlowedAndAStallIsNotMadeUp) {
    // Every frame takes 20 ms against a period of 16.7 ms: no sleep, the loop runs at its own pace.
    const Paced slow = Simulate(300, 1.0 / 60, [](int) { return 0.020; });
    EXPECT_NEAR(slow.meanFrame, 0.020, 1e-9);
    // One stall of half a second among 5 ms frames: the frames after it are paced again at once
    // (no run of unpaced frames to catch up the lost time).
    const Paced stall = Simulate(300, 1.0 / 60, [](int i) { return i == 100 ? 0.5 : 0.005; });
    EXPECT_LE(stall.zeroSleeps, 2);
    EXPECT_NEAR(stall.meanFrame, (299.0 / 60 + 0.5) / 300, 0.002);
}

TEST(FramePacer, NoPeriodNoSleep) {
    FramePacer pacer;
    EXPECT_EQ(pacer.SleepFor(0, 0.001, 0), 0);
    EXPECT_EQ(pacer.SleepFor(0, 0.001, -1), 0);
    // The first paced frame sleeps the rest of its period.
    EXPECT_NEAR(pacer.SleepFor(1.0, 1.004, 0.01), 0.006, 1e-12);
}

}  // namespace
