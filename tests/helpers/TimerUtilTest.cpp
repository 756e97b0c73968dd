// Pins the countdown timers: tags from 1 never reused, the update on which a timer fires (at most once
// per update, the overshoot carried), the firing numbers of a repeating timer, and the update one
// later that removes a finished timer, and what a callback sees of its own timer (the time and count
// of the firing, taken off only after the callback).
#include <gtest/gtest.h>

#include <vector>

#include "Utility/Runtime/TimerUtil.h"
#include "support/Harness.h"

namespace {

using Ostrel::Utility::TimerInfo;
using Ostrel::Utility::TimerUtil;

class TimerUtilTest : public ::testing::Test {
protected:
    void SetUp() override { TimerUtil::Reset(); }
    void TearDown() override { TimerUtil::Reset(); }
    bool Exists(int tag) {
        TimerInfo info;
        return TimerUtil::TryGet(tag, info);
    }
};

TEST_F(TimerUtilTest, SingleTimerFiresWhenTheTimeIsReachedAndGoesOneUpdateLater) {
    std::vector<int> fired;
    int update = 0;
    int tag = TimerUtil::Register(0.5f, [&] { fired.push_back(update); });
    EXPECT_EQ(tag, 1);
    std::vector<bool> exists;
    for (update = 1; update <= 5; ++update) {
        TimerUtil::Update(0.125f);
        exists.push_back(Exists(tag));
    }
    EXPECT_EQ(fired, (std::vector<int>{4}));
    EXPECT_EQ(exists, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(TimerUtilTest, RepeatingTimerCountsItsFiringsAndCarriesTheOvershoot) {
    struct Case {
        float period, delta;
        int count;
        std::vector<std::pair<int, int>> firings;  // (update, number)
        int goneAfter;
    } cases[] = {
        {0.5f, 0.25f, 3, {{2, 1}, {4, 2}, {6, 3}}, 7},
        {0.5f, 0.375f, 3, {{2, 1}, {3, 2}, {4, 3}}, 5},   // 0.75 -> 0.25, 0.625 -> 0.125, 0.5 -> 0
        {0.5f, 1.25f, 3, {{1, 1}, {2, 2}, {3, 3}}, 4},    // a long frame fires once, never twice
        {0.5f, 0.25f, -1, {{2, 1}, {4, 1}, {6, 1}}, -1},  // without end: always number 1
        {0.5f, 0.25f, 0, {}, 1},                          // count 0: removed without firing
    };
    for (auto& c : cases) {
        TimerUtil::Reset();
        std::vector<std::pair<int, int>> firings;
        int update = 0;
        int tag = TimerUtil::Register(c.period, c.count, [&](int n) { firings.push_back({update, n}); });
        int gone = -1;
        for (update = 1; update <= 7; ++update) {
            TimerUtil::Update(c.delta);
            if (gone < 0 && !Exists(tag)) gone = update;
        }
        EXPECT_EQ(firings, c.firings) << c.delta << " " << c.count;
        EXPECT_EQ(gone, c.goneAfter) << c.delta << " " << c.count;
    }
}

TEST_F(TimerUtilTest, TagsAreNeverReusedAndUnRegisterActsAtOnce) {
    int a = TimerUtil::Register(1.0f, [] {});
    int b = TimerUtil::Register(1.0f, 2, [](int) {});
    TimerUtil::UnRegister(a);
    EXPECT_FALSE(Exists(a));
    int c = TimerUtil::Register(1.0f, [] {});
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 2, 3}));
    TimerUtil::UnRegister(99);  // unknown: nothing happens
    TimerInfo info;
    ASSERT_TRUE(TimerUtil::TryGet(b, info));
    EXPECT_EQ(info.tag, 2);
    EXPECT_EQ(info.totalCount, 2);
    EXPECT_EQ(info.remainingCount, 2);
    EXPECT_FLOAT_EQ(info.life, 1.0f);
}

TEST_F(TimerUtilTest, CallbacksMayChangeTheTableDuringAnUpdate) {
    std::vector<int> order;
    int late = 0;
    int first = 0;
    first = TimerUtil::Register(0.25f, 3, [&](int) {
        order.push_back(1);
        TimerUtil::UnRegister(first);
        late = TimerUtil::Register(0.25f, [&] { order.push_back(3); });
    });
    TimerUtil::Register(0.25f, [&] { order.push_back(2); });
    TimerUtil::Update(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));  // the timer added during the pass waits
    TimerUtil::Update(0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Exists(first));
    EXPECT_EQ(late, 3);
}

TEST_F(TimerUtilTest, UpdateWithoutArgumentsUsesTheEnginesScaledFrameTime) {
    testing_support::HeadlessEngine eng(0.25);
    std::vector<long> fired;
    TimerUtil::Register(0.5f, [&] { fired.push_back(eng.rt().time().frameCount()); });
    eng.rt().onAfterInput = [] { TimerUtil::Update(); };
    eng.Step(3);
    eng.rt().time().setTimeScale(0);  // game time stands still: the timer waits
    TimerUtil::Register(0.5f, [&] { fired.push_back(-eng.rt().time().frameCount()); });
    eng.Step(4);
    eng.rt().time().setTimeScale(1);
    eng.Step(2);
    EXPECT_EQ(fired, (std::vector<long>{2, -9}));
}

}  // namespace

TEST_F(TimerUtilTest, ACallbackSeesItsTimerBeforeTheCountIsLowered) {
    struct Seen {
        int number, remaining;
        float timed;
    };
    std::vector<Seen> seen;
    int tag = 0;
    tag = TimerUtil::Register(0.5f, 2, [&](int n) {
        TimerInfo info;
        ASSERT_TRUE(TimerUtil::TryGet(tag, info));
        seen.push_back({n, info.remainingCount, info.timed});
    });
    for (int i = 0; i < 3; ++i) TimerUtil::Update(0.375f);  // 0.375, 0.75 fires, 0.625 fires
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].number, 1);
    EXPECT_EQ(seen[0].remaining, 2);
    EXPECT_FLOAT_EQ(seen[0].timed, 0.75f);
    EXPECT_EQ(seen[1].number, 2);
    EXPECT_EQ(seen[1].remaining, 1);
    EXPECT_FLOAT_EQ(seen[1].timed, 0.625f);
    TimerInfo after;
    ASSERT_TRUE(TimerUtil::TryGet(tag, after));
    EXPECT_EQ(after.remainingCount, 0);
    EXPECT_FLOAT_EQ(after.timed, 0.125f);
}
