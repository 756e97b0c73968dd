// Pins tween timing on the frame loop at time scale 1 and 0 (scaled tweens stand still, unscaled
// ones go on), easing end points, loops with restart and yoyo, delays, int (truncated), vector and
// colour tweens, and that update and completion callbacks run at the right steps.
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= int(Ease::OutElastic); ++e) {
        EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-5f) << e;
    }
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // backs up before it goes
}

TEST(Tween, TimingAtScaleOneAndZero) {
    HeadlessEngine eng(0.1);
    float scaled = 0, unscaled = 0;
    int updates = 0, completes = 0;
    auto& tw = eng.rt().tweens();
    tw.To([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1).SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    tw.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    eng.Step(5);
    EXPECT_NEAR(scaled, 5, 1e-4f);
    EXPECT_NEAR(unscaled, 5, 1e-4f);
    eng.rt().time().setTimeScale(0);
    eng.Step(3);
    EXPECT_NEAR(scaled, 5, 1e-4f);   // stands still
    EXPECT_NEAR(unscaled, 8, 1e-4f); // goes on
    eng.rt().time().setTimeScale(1);
    eng.Step(5);
    EXPECT_EQ(scaled, 10);
    EXPECT_EQ(unscaled, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 13);  // steps at scale 0 advance nothing but still report
    EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST(Tween, LoopsRestartOrYoyo) {
    HeadlessEngine eng(0.25);
    float r = 0, y = 0;
    int done = 0;
    auto& tw = eng.rt().tweens();
    tw.To([&] { return r; }, [&](float v) { r = v; }, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    tw.To([&] { return y; }, [&](float v) { y = v; }, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    eng.Step(2);
    EXPECT_NEAR(r, 0.5f, 1e-5f);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    eng.Step(3);  // 1.25 s: second play
    EXPECT_NEAR(r, 0.25f, 1e-5f);
    EXPECT_NEAR(y, 0.75f, 1e-5f);  // on its way back
    EXPECT_EQ(done, 0);
    eng.Step(3);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(y, 0);  // a yoyo of two plays ends where it began
    EXPECT_EQ(done, 1);
    float forever = 0;
    auto& inf = tw.To([&] { return forever; }, [&](float v) { forever = v; }, 1, 0.5f).SetLoops(-1);
    eng.Step(40);
    EXPECT_TRUE(inf.IsActive());
    inf.Kill();
    EXPECT_FALSE(inf.IsActive());
}

TEST(Tween, IntVectorColourAndDelay) {
    HeadlessEngine eng(0.1);
    int gold = 0;
    Vector3 pos;
    Color col = Color::black();
    auto& tw = eng.rt().tweens();
    tw.ToInt([&] { return gold; }, [&](int v) { gold = v; }, 7, 1).SetEase(Ease::Linear);
    tw.ToVector3([&] { return pos; }, [&](Vector3 v) { pos = v; }, {2, 4, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    tw.ToColor([&] { return col; }, [&](Color c) { col = c; }, Color::white(), 1).SetEase(Ease::Linear);
    eng.Step(3);
    EXPECT_EQ(gold, 2);  // 7 x 0.3 = 2.1, truncated
    EXPECT_EQ(pos, (Vector3{0, 0, 0}));
    EXPECT_NEAR(col.g, 0.3f, 1e-5f);
    eng.Step(4);
    EXPECT_NEAR(pos.x, 0.4f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.8f, 1e-5f);
    eng.Step(10);
    EXPECT_EQ(gold, 7);
    EXPECT_EQ(pos, (Vector3{2, 4, 0}));
    EXPECT_EQ(col, Color::white());
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
    HeadlessEngine eng;
    float v = 0;
    int done = 0;
    auto& t = eng.rt().tweens().To([&] { return v; }, [&](float x) { v = x; }, 3, 10).OnComplete([&] { ++done; });
    eng.Step();
    t.Kill(true);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(done, 1);
    t.Kill(true);
    EXPECT_EQ(done, 1);
}

}  // namespace
