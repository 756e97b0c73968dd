// Pins the input wiring of the running game: after the launch, the game world refreshes touch input
// once per frame, so a scripted tap is a click on its frame and a release on the next, at the
// tapped pixel, and the refresh is not doubled by a second launch in the same process.
#include <gtest/gtest.h>

#include "Feature/GameWorld.h"
#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/input/ScriptedInput.h"
#include "support/Harness.h"

namespace {

using M = Ostrel::Utility::MobileInputUtil;
using Ostrel::Utility::InputUtil;

void LaunchAndTap() {
    testing_support::HeadlessEngine eng;
    Marovane::Runtime::GameOptions o;
    o.headless = true;
    o.contentDir = testing_support::ContentDir();
    o.dataDir = testing_support::TempDir("input");
    Marovane::Runtime::PrepareRuntime(eng.rt(), o);
    Marovane::Runtime::LoadStartupScene(eng.rt());
    engine::InputDriver driver(eng.rt());
    // The game world exists once the launch's last task has run.
    auto up = driver.StepUntil([] { return M::FSM != nullptr; }, 60);
    ASSERT_TRUE(up.satisfied);
    driver.Step(20);
    driver.Tap(320, 180);
    driver.Step();
    EXPECT_TRUE(InputUtil::IsClick());
    EXPECT_EQ(InputUtil::Position(), (engine::Vector2{320, 900}));
    driver.Step();
    EXPECT_FALSE(InputUtil::IsClick());
    EXPECT_TRUE(InputUtil::IsReleased());
    // A drag would show a doubled refresh: each frame's check would run twice on one feed.
    driver.Down(500, 500);
    driver.Step();
    driver.Move(520, 500);
    driver.Step();
    EXPECT_TRUE(M::isDragging);
    EXPECT_EQ(M::moveVector, (engine::Vector2{0, 0}));
    driver.Move(530, 500);
    driver.Step();
    EXPECT_EQ(M::moveVector, (engine::Vector2{10, 0}));
    driver.Up();
    driver.Step(2);
    M::Reset();
}

TEST(GameInput, LaunchedGameRefreshesTouchInputEachFrame) {
    LaunchAndTap();
    LaunchAndTap();
}

}  // namespace
