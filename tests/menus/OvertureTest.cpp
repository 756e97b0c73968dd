// Pins the overture: a held touch runs the game six times faster and its release sets 1 again, each
// on the frame the touch state changes; the end message goes out once, after the music stopped, with the
// time scale back at 1 even when the touch is held to the end; the loading bar stays open for the
// turn flow, which closes it once level 1's map is up.
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Setting.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_Overture_Controller.h"
#include "engine/core/Runtime.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

struct EndRecord {
    int count = 0;
    std::string musicAtEnd = "?";
    float scaleAtEnd = 0;
    void OnEnd() {
        ++count;
        musicAtEnd = Global::AUDIO->currentMusicID;
        scaleAtEnd = engine::Runtime::Current().time().timeScale();
    }
};

class OvertureTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ASSERT_NE(ToMainMenu(), nullptr);
        Feature_Message::MESSAGE->Register(EM_MessageID::OnOvertureAnimeEnd, &record, &EndRecord::OnEnd);
        Global::DATA->StartNewGame();
        ASSERT_TRUE(driver->StepUntil([this] { return WindowOpen<UI_Overture_Controller>(); }, 60).satisfied);
    }
    void TearDown() override {
        if (Feature_Message::MESSAGE)
            Feature_Message::MESSAGE->UnRegister(EM_MessageID::OnOvertureAnimeEnd, &record,
                                                 &EndRecord::OnEnd);
        MenusTest::TearDown();
    }
    float Scale() { return e.rt().time().timeScale(); }
    EndRecord record;
};

TEST_F(OvertureTest, AHeldTouchRunsSixTimesFasterUntilReleased) {
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_Overture");
    driver->Step();
    EXPECT_EQ(Scale(), 1.0f);
    driver->Down(960, 540);
    driver->Step();
    EXPECT_EQ(Scale(), 6.0f);
    driver->Step(3);
    EXPECT_EQ(Scale(), 6.0f);
    // The touch that ends counts in its last frame; the scale is back at 1 on the next.
    driver->Up();
    driver->Step(2);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(record.count, 0);
}

TEST_F(OvertureTest, ItEndsOnceWithTheMusicStoppedAndNormalTimeThenLevelOneIsEntered) {
    driver->Down(960, 540);
    auto r = driver->StepUntil([this] { return !WindowOpen<UI_Overture_Controller>(); }, 600);
    ASSERT_TRUE(r.satisfied);
    // Twelve seconds at six times the speed: about two seconds of frames.
    EXPECT_LT(r.frames, 200);
    EXPECT_EQ(record.count, 1);
    EXPECT_EQ(record.musicAtEnd, "");
    EXPECT_EQ(record.scaleAtEnd, 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    driver->Up();
    // Level 1's opening story lines and its tutorial are not this test's subject.
    Global::SETTING->SetData().关卡剧情 = false;
    Global::SETTING->SetData().新手教程 = false;
    ASSERT_TRUE(driver->StepUntil([] { return State() == "State_SelectTerrain"; }, 1800).satisfied)
        << State();
    EXPECT_EQ(record.count, 1);
    EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>());
    EXPECT_NE(Page<UI_Map_Controller>(), nullptr);
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
    // The main menu stays at the bottom of the stack.
    EXPECT_NE(dynamic_cast<UI_MainMenu_Controller*>(Pages().uiStack().front().get()), nullptr);
}

}  // namespace
}  // namespace menus_tests
