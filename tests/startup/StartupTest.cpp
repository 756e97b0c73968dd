// Pins the start-up of the game world on the real content: while the data assets load only the
// console and database features exist (and no UI root); afterwards the 21 features stand in their
// fixed order, each registry property set; the opening window is open, the title music plays, the
// launch object is gone and the duel page is preloaded hidden; closing the opening window removes
// the main feature while Global::MAIN still names it; both cameras are letterboxed to 16:9; the
// monitor check runs before the touch refresh; the UI root answers "pointer over UI"; broken data
// stops the start-up after the database feature; a missing camera stops it with the camera's name;
// the UI feature logs each missing node and cannot go on without the window parent; the frame-rate
// text reads on its two lines inside its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <typeindex>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Console.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Main.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Show.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Feature_UI.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "UI/Screen/ScreenUtil.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/core/LogSink.h"
#include "engine/render/Camera.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

GameOptions OptionsFor(const std::string& content) {
    GameOptions o;
    o.headless = true;
    o.contentDir = content;
    o.dataDir = testing_support::TempDir("startup");
    return o;
}

template <class... T>
std::vector<std::type_index> Types() {
    return {std::type_index(typeid(T))...};
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::Clear();
        e.platform().SetScreenSize({2400, 1080});
        PrepareRuntime(e.rt(), OptionsFor(testing_support::ContentDir()));
        LoadStartupScene(e.rt());
    }
    void TearDown() override {
        Ostrel::UI::ScreenUtil::Reset();
        Global::Clear();
    }
    testing_support::HeadlessEngine e;
};

}  // namespace

TEST_F(StartupTest, FeaturesComeInTheirOrderOnceTheDataHasLoaded) {
    ASSERT_TRUE(e.StepUntil([] { return Global::WORLD != nullptr; }, 40).satisfied);
    // The world is enabled inside the last launch task; the load has only started.
    int loadingFrames = 0;
    while (!Global::SETTING && loadingFrames < 600) {
        EXPECT_EQ(Global::WORLD->FeatureTypes(), (Types<Feature_Console, Feature_Database>()));
        EXPECT_EQ(Global::UI, nullptr);
        e.Step();
        ++loadingFrames;
    }
    EXPECT_GT(loadingFrames, 0);
    ASSERT_NE(Global::MAIN, nullptr);

    auto all = Types<Feature_Console, Feature_Database, Feature_Setting, Feature_Message, Feature_Audio,
                     Feature_Save, Feature_Data, Feature_Input, Feature_Operate, Feature_Map, Feature_Role,
                     Feature_Affix, Feature_Bonus, Feature_Skill, Feature_Duel, Feature_Robot, Feature_UI,
                     Feature_Show, Feature_Camera_Mobile, Feature_Event, Feature_Main>();
    EXPECT_EQ(Global::WORLD->FeatureTypes(), all);
    // Each property names the feature the world holds under its class.
    EXPECT_EQ(Global::SETTING, Global::WORLD->GetFeature<Feature_Setting>());
    EXPECT_EQ(Global::AUDIO, Global::WORLD->GetFeature<Feature_Audio>());
    EXPECT_EQ(Global::INPUT, Global::WORLD->GetFeature<Feature_Input>());
    EXPECT_EQ(Global::MAP, Global::WORLD->GetFeature<Feature_Map>());
    EXPECT_EQ(Global::UI, Global::WORLD->GetFeature<Feature_UI>());
    EXPECT_EQ(Global::CAMERA, Global::WORLD->GetFeature<Feature_Camera_Mobile>());
    EXPECT_EQ(Global::MAIN, Global::WORLD->GetFeature<Feature_Main>());
    for (const void* p : {(const void*)Global::MESSAGE, (const void*)Global::SAVE, (const void*)Global::DATA,
                          (const void*)Global::OPERATE, (const void*)Global::ROLE, (const void*)Global::AFFIX,
                          (const void*)Global::BONUS, (const void*)Global::SKILL, (const void*)Global::DUEL,
                          (const void*)Global::ROBOT, (const void*)Global::SHOW, (const void*)Global::EVENT})
        EXPECT_NE(p, nullptr);

    // The hand-over: the opening window is open, the launch object goes at the end of the frame.
    auto& windows = Global::UI->UI->Window();
    EXPECT_TRUE(windows.IsOpen(Ostrel::UI::UIControllerRegistry::Window<UI_OpenAnime_Controller>()));
    EXPECT_EQ(Global::AUDIO->currentMusicID, SO_Config::CONFIG->musicPrepare);
    e.Step();
    EXPECT_EQ(e.rt().scene().Find("Launch"), nullptr);
    // The duel page was made hidden behind the mask, never opened; the mask is hidden again.
    auto& pages = Global::UI->UI->Panel();
    EXPECT_EQ(pages.current(), nullptr);
    EXPECT_EQ(pages.poolSize(), 1u);
    EXPECT_FALSE(Global::UI->windowMask->activeSelf());
    ASSERT_NE(e.rt().scene().Find("Game/UI System/Panel UI Parent/Panel_UI_Duel"), nullptr);
    EXPECT_EQ(e.rt()
                  .scene()
                  .Find("Game/UI System/Panel UI Parent/Panel_UI_Duel")
                  ->GetComponent<engine::CanvasGroup>()
                  ->alpha,
              0);
    // The UI root answers the input facade's "pointer over UI": the opening window covers the screen.
    Ostrel::Utility::MobileInputUtil::currentPosition = {1200, 540};
    EXPECT_TRUE(Ostrel::Utility::InputUtil::IsOnUI());
    // The version text shows the configuration's version.
    EXPECT_EQ(Global::UI->UI->VERSIONText->text, SO_Config::CONFIG->APP_VERSION);

    // Closing the opening window removes the main feature; the registry keeps naming it.
    Feature_Main* main = Global::MAIN;
    windows.Close<UI_OpenAnime_Controller>();
    all.pop_back();
    EXPECT_EQ(Global::WORLD->FeatureTypes(), all);
    EXPECT_EQ(Global::MAIN, main);
    e.Step(3);
    EXPECT_EQ(Global::WORLD->FeatureTypes(), all);
}

TEST_F(StartupTest, TheFrameRateTextReadsOnTwoLinesInItsBox) {
    ASSERT_TRUE(e.StepUntil([] { return Global::UI != nullptr; }, 600).satisfied);
    e.Step(180);  // the averages are there after 120 frames
    engine::Text* fps = Global::UI->UI->FPSText;
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->text, "Render FPS : 60.0 (16.667ms)\n  Game FPS : 60.0 (16.667ms)");
    const engine::TextLayoutResult& laid = fps->layout();
    ASSERT_EQ(laid.lines.size(), 2u) << "box " << fps->boxSize.x << " x " << fps->boxSize.y;
    EXPECT_LE(laid.width, fps->boxSize.x);
    EXPECT_LE(laid.height, fps->boxSize.y);
}

TEST_F(StartupTest, BothCamerasAreLetterboxedAndFollowAResize) {
    ASSERT_TRUE(e.StepUntil([] { return Global::MAIN_CAMERA != nullptr; }, 40).satisfied);
    auto* ui = e.rt().scene().Find("Game/UI System/UI Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(Global::MAIN_CAMERA, e.rt().scene().Find("Game/MainCamera")->GetComponent<engine::Camera>());
    for (auto* cam : {Global::MAIN_CAMERA, ui}) {
        EXPECT_NEAR(cam->rect.x, 0.1f, 1e-6);
        EXPECT_NEAR(cam->rect.width, 0.8f, 1e-6);
        EXPECT_EQ(cam->rect.y, 0);
        EXPECT_EQ(cam->rect.height, 1);
    }
    EXPECT_FLOAT_EQ(Ostrel::UI::ScreenUtil::ScreenWidth, 1920);
    EXPECT_FLOAT_EQ(Ostrel::UI::ScreenUtil::ScreenHeight, 1080);
    // The world's first frame step is the monitor check: a new screen size is letterboxed again
    // within the next frame.
    e.platform().SetScreenSize({1024, 768});
    e.Step();
    for (auto* cam : {Global::MAIN_CAMERA, ui}) {
        EXPECT_EQ(cam->rect.x, 0);
        EXPECT_NEAR(cam->rect.y, 0.125f, 1e-6);
        EXPECT_NEAR(cam->rect.height, 0.75f, 1e-6);
    }
    ASSERT_GE(GameWorld::FrameStartSteps().size(), 2u);
}

TEST(StartupFailure, BrokenDataStopsTheStartUpAfterTheDatabase) {
    namespace fs = std::filesystem;
    Global::Clear();
    std::string dir = testing_support::TempDir("broken");
    fs::copy(testing_support::ContentDir(), dir, fs::copy_options::recursive);
    std::ofstream(dir + "/data/config/GameConfig.json") << "{ \"APP_VERSION\": ";
    testing_support::HeadlessEngine e;
    PrepareRuntime(e.rt(), OptionsFor(dir));
    LoadStartupScene(e.rt());
    engine::LogCapture cap;
    e.Step(300);
    EXPECT_TRUE(cap.Contains("数据加载失败"));
    EXPECT_TRUE(cap.Contains("GameConfig"));
    ASSERT_NE(Global::WORLD, nullptr);
    EXPECT_EQ(Global::WORLD->FeatureTypes(), (Types<Feature_Console, Feature_Database>()));
    EXPECT_EQ(Global::SETTING, nullptr);
    EXPECT_FALSE(cap.Contains("GameWorld : 数据加载完成"));
    Global::Clear();
}

TEST(StartupFailure, AMissingCameraStopsTheStartUpWithItsName) {
    Global::Clear();
    testing_support::HeadlessEngine e;
    PrepareRuntime(e.rt(), OptionsFor(testing_support::ContentDir()));
    engine::LogCapture cap;
    nlohmann::json world = {{"name", "Game"},
                            {"components", nlohmann::json::array({{{"type", "GameWorld"}}})},
                            {"children", nlohmann::json::array({{{"name", "MainCamera"}}})}};
    e.rt().scene().Instantiate(world);
    e.Step(5);
    EXPECT_TRUE(cap.Contains("GameWorld : 找不到摄像机 MainCamera"));
    EXPECT_EQ(Global::WORLD->FeatureTypes(), (Types<Feature_Console>()));
    EXPECT_EQ(Global::DATABASE, nullptr);
    Global::Clear();
}

TEST(FeatureUI, MissingParentsAreLoggedAndNoWindowParentStopsIt) {
    Global::Clear();
    testing_support::HeadlessEngine e;
    PrepareRuntime(e.rt(), OptionsFor(testing_support::ContentDir()));
    auto* world = e.rt().scene().CreateObject("Game");
    world->SetActive(false);  // no start-up
    Global::WORLD = world->AddComponent<GameWorld>();
    {
        engine::LogCapture cap;
        EXPECT_THROW(Global::WORLD->AddFeature<Feature_UI>(), std::runtime_error);
        EXPECT_TRUE(cap.Contains("UI : 无法加载到 panelParent"));
        EXPECT_TRUE(cap.Contains("UI : 无法加载到 windowParent"));
        EXPECT_FALSE(cap.Contains("UI : 无法加载到 windowMask"));
    }
    auto* ui = e.rt().scene().CreateObject("UI System", world);
    e.rt().scene().CreateObject("Panel UI Parent", ui);
    e.rt().scene().CreateObject("Window UI Parent", ui);
    engine::LogCapture cap;
    auto* feature = Global::WORLD->AddFeature<Feature_UI>();
    EXPECT_TRUE(cap.Contains("UI : 无法加载到 windowMask"));
    EXPECT_FALSE(cap.Contains("panelParent"));
    ASSERT_NE(feature->UI, nullptr);
    EXPECT_EQ(feature->UI->Panel().poolSize(), 1u);
    Global::Clear();
}
