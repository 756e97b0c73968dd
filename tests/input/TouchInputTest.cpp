// Pins the touch tracker's per-frame facts driven through the scripted-input driver: a tap whose press
// and release share a frame still clicks (the release arrives the next frame), a drag starts only
// past 8 pixels in one check with a zero moveVector on its first frame and never clicks on release,
// a pinch's zoomDistance, the machine's states for two and three fingers, and the UI hit tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utility/Runtime/FSM/FSM.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/input/ScriptedInput.h"
#include "support/Harness.h"

namespace {

using Ostrel::Utility::InputUtil;
using M = Ostrel::Utility::MobileInputUtil;

struct Facts {
    bool begin, end, pressed, drag, zoom;
    std::string state;
};

bool operator==(const Facts& a, const Facts& b) {
    return a.begin == b.begin && a.end == b.end && a.pressed == b.pressed && a.drag == b.drag &&
           a.zoom == b.zoom && a.state == b.state;
}
std::ostream& operator<<(std::ostream& o, const Facts& f) {
    return o << "{begin " << f.begin << " end " << f.end << " pressed " << f.pressed << " drag " << f.drag
             << " zoom " << f.zoom << " " << f.state << "}";
}

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        M::Reset();
        InputUtil::Init();
        // Stands in for the game world, which refreshes touch input first thing in its frame.
        eng.rt().onAfterInput = [] { M::OnUpdate(); };
    }
    void TearDown() override {
        M::Reset();
        InputUtil::SetRaycaster({});
    }
    Facts Frame() {
        driver.Step();
        return Facts{M::isClickBegin, M::isClickEnd, M::isPressed, M::isDragging, M::isZooming, State()};
    }
    static std::string State() {
        return M::FSM && M::FSM->CurrentState ? M::FSM->CurrentState->ID.shortName : std::string("-");
    }

    testing_support::HeadlessEngine eng;
    engine::InputDriver driver{eng.rt()};
};

const std::string kNo = "InputState_NoTouch", kOne = "InputState_OneTouch",
                  kDrag = "InputState_OneTouch_Drag", kTwo = "InputState_TwoTouch",
                  kZoom = "InputState_TwoTouch_Zoom";

TEST_F(TouchInputTest, TapWhosePressAndReleaseShareAFrameStillClicks) {
    driver.Tap(960, 300);
    EXPECT_EQ(Frame(), (Facts{true, false, true, false, false, kOne}));
    // Window y grows downward, screen y upward.
    EXPECT_EQ(InputUtil::Position(), (engine::Vector2{960, 780}));
    EXPECT_EQ(Frame(), (Facts{false, true, true, false, false, kOne}));
    EXPECT_EQ(Frame(), (Facts{false, false, false, false, false, kNo}));
}

TEST_F(TouchInputTest, PressHeldAndReleased) {
    driver.Down(100, 100);
    EXPECT_EQ(Frame(), (Facts{true, false, true, false, false, kOne}));
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, false, kOne}));
    driver.Up();
    EXPECT_EQ(Frame(), (Facts{false, true, true, false, false, kOne}));
    EXPECT_TRUE(InputUtil::IsReleased());
    EXPECT_EQ(Frame(), (Facts{false, false, false, false, false, kNo}));
}

TEST_F(TouchInputTest, DragStartsOnlyPastTheThresholdWithZeroFirstMove) {
    driver.Down(100, 100);
    Frame();
    driver.Move(108, 100);  // exactly 8 pixels: squared 64 is no drag
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, false, kOne}));
    driver.Move(117, 100);  // 9 pixels in one check
    EXPECT_EQ(Frame(), (Facts{false, false, true, true, false, kDrag}));
    EXPECT_EQ(M::moveVector, (engine::Vector2{0, 0}));
    driver.Move(137, 110);
    Frame();
    EXPECT_EQ(M::moveVector, (engine::Vector2{20, -10}));
    EXPECT_EQ(InputUtil::Position(), (engine::Vector2{137, 970}));
    driver.Move(138, 110);  // below the threshold, still dragging
    Frame();
    EXPECT_EQ(M::moveVector, (engine::Vector2{1, 0}));
    driver.Up();
    EXPECT_EQ(Frame(), (Facts{false, false, true, true, false, kDrag}));  // the lift after a drag is no click
    EXPECT_EQ(Frame(), (Facts{false, false, false, false, false, kNo}));
}

TEST_F(TouchInputTest, SlowCreepNeverBecomesADrag) {
    driver.Down(0, 500);
    Frame();
    for (int i = 1; i <= 30; ++i) {
        driver.Move(8.0f * i, 500);
        EXPECT_EQ(Frame().state, kOne) << i;
    }
    driver.Up();
    EXPECT_TRUE(Frame().end);  // 240 pixels travelled, still a click
}

TEST_F(TouchInputTest, PinchReportsTheChangeOfTheSquaredDistance) {
    driver.Down(800, 540);
    driver.Finger2Down(1000, 540);
    // Two fingers at once: no click begins.
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, false, kTwo}));
    driver.Finger2Move(1100, 540);
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, true, kZoom}));
    EXPECT_FLOAT_EQ(M::zoomDistance, 0.0f);
    driver.Finger2Move(1200, 540);
    Frame();
    EXPECT_FLOAT_EQ(M::zoomDistance, 400.0f * 400.0f - 300.0f * 300.0f);
    EXPECT_FLOAT_EQ(M::currentDistance, 160000.0f);
    driver.Finger2Move(1150, 540);
    Frame();
    EXPECT_FLOAT_EQ(M::zoomDistance, 350.0f * 350.0f - 160000.0f);
    driver.Finger2Up();
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, true, kZoom}));  // the ended finger still counts
    // One finger left: back to one touch at the remaining finger, and lifting one of two is no click.
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, false, kOne}));
    EXPECT_EQ(InputUtil::Position(), (engine::Vector2{800, 540}));
    driver.Up();
    EXPECT_EQ(Frame(), (Facts{false, true, true, false, false, kOne}));
    EXPECT_EQ(Frame().state, kNo);
}

TEST_F(TouchInputTest, ThreeFingersMatchNoTrigger) {
    auto& in = eng.rt().input();
    for (int id = 0; id < 3; ++id) in.FeedTouchDown(id, {100.0f * id, 100});
    EXPECT_EQ(Frame(), (Facts{false, false, true, false, false, kNo}));
    Frame();
    EXPECT_EQ(State(), kNo);

    for (int id = 0; id < 3; ++id) in.FeedTouchUp(id);
    Frame();
    EXPECT_EQ(Frame().state, kNo);
    in.FeedTouchDown(0, {10, 10});
    EXPECT_EQ(Frame().state, kOne);
    in.FeedTouchDown(1, {20, 10});
    in.FeedTouchDown(2, {30, 10});
    EXPECT_EQ(Frame().state, kOne);  // three during one touch: the state stays
}

struct Button : engine::Component {};

TEST_F(TouchInputTest, PointerOverAskTheUiRayCastAtThePointer) {
    EXPECT_FALSE(InputUtil::IsOnUI());  // no UI yet
    auto& scene = eng.rt().scene();
    auto* label = scene.CreateObject("Label");
    auto* button = scene.CreateObject("Button");
    button->AddComponent<Button>();
    std::vector<engine::GameObject*> under;
    engine::Vector2 askedAt{-1, -1};
    InputUtil::SetRaycaster([&](engine::Vector2 p, std::vector<engine::GameObject*>& hits) {
        askedAt = p;
        hits = under;
    });
    driver.Tap(50, 80);
    Frame();
    EXPECT_FALSE(InputUtil::IsOnUI());
    EXPECT_FALSE(InputUtil::IsPointerOver<Button>());
    EXPECT_EQ(askedAt, (engine::Vector2{50, 1000}));
    under = {label};
    EXPECT_TRUE(InputUtil::IsOnUI());
    EXPECT_FALSE(InputUtil::IsPointerOver<Button>());
    under = {label, button};
    EXPECT_TRUE(InputUtil::IsPointerOver<Button>());
}

}  // namespace
