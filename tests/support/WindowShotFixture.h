#pragma once
// The screenshot tests' common fixture: the game started as the player starts it, in a real window
// of 1920 x 1080 (a virtual X server's under tests/scripts/NAME_shots.sh), with a fresh data folder;
// the frames stepped by hand or through an input driver; the screen captured, read back as a
// ShotPicture, and kept in the folder OSTREL_NAME_SHOTS names. Without a display the test is skipped.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "UI/Screen/ScreenUtil.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/ImageCodec.h"
#include "support/Harness.h"
#include "support/ShotPicture.h"

namespace testing_support {

struct WindowShotOptions {
    // "menu": the script tests/scripts/menu_shots.sh, the folders menu-shots(-data), OSTREL_MENU_SHOTS.
    std::string name;
    // The game's globals cleared before the runtime is made and after it is gone.
    bool clearGlobals = false;
    // The frames stepped through an engine::InputDriver (driver), which also steps those after a capture.
    bool inputDriver = false;
};

class WindowShotFixture : public ::testing::Test {
protected:
    explicit WindowShotFixture(WindowShotOptions o) : options_(std::move(o)) {}

    // Derived fixtures call this first and return when IsSkipped() or HasFatalFailure().
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no display; run tests/scripts/" << options_.name << "_shots.sh for Xvfb";
        engine::PlatformOptions opt;
        // The game's clocks step 1/60 s a frame as headless, so a loaded machine shows the same frames.
        opt.windowFrameTime = 1.0 / 60.0;
        // Made at the size of the shots, so the first frames need no resize from the X server.
        opt.width = 1920;
        opt.height = 1080;
        std::string err;
        auto platform = engine::MakePlatform(opt, err);
        if (!platform) GTEST_SKIP() << "no display could be had: " << err;
        if (options_.clearGlobals) Marovane::Runtime::Global::Clear();
        // The chosen resolution is the screen utilities' own state: an earlier test's 1024 x 768 would
        // otherwise be applied again by this game's launch.
        Ostrel::UI::ScreenUtil::Reset();
        rt = std::make_unique<engine::Runtime>(std::move(platform));
        Marovane::Runtime::GameOptions game;
        game.contentDir = ContentDir();
        game.dataDir = TempDir(options_.name + "-shots-data");
        Marovane::Runtime::PrepareRuntime(*rt, game);
        Marovane::Runtime::LoadStartupScene(*rt);
        rt->platform().SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        if (options_.inputDriver) driver = std::make_unique<engine::InputDriver>(*rt);
    }
    void TearDown() override {
        driver.reset();
        rt.reset();
        Marovane::Runtime::Global::WORLD = nullptr;
        if (options_.clearGlobals) Marovane::Runtime::Global::Clear();
        Ostrel::UI::ScreenUtil::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->RunFrame();
    }
    // The window set to width x height, stepped until it draws at that size (the X server applies a
    // resize when it gets to it, late on a busy machine), then `frames` frames more.
    void Resize(int width, int height, int frames) {
        rt->platform().SetResolution(width, height, engine::FullScreenMode::Windowed);
        auto step = [this](int n) { driver ? driver->Step(n) : Frames(n); };
        for (int i = 0; i < 3000 && !(rt->platform().ScreenSize() == engine::Vector2Int{width, height}); ++i)
            step(1);
        step(frames);
    }
    // The start-up scene run up to its opening window, which is then closed.
    void CloseTheOpening() {
        Frames(200);
        ASSERT_NE(Marovane::Runtime::Global::UI, nullptr);
        Marovane::Runtime::Global::UI->UI->Window().Close<Marovane::Runtime::UI_OpenAnime_Controller>();
    }
    // Level 1's map printed and its units placed; hero is the player's hero.
    void PlaceLevelOne(std::shared_ptr<Marovane::Runtime::Role>& hero) {
        using namespace Marovane::Runtime;
        ASSERT_NE(Global::MAP, nullptr);
        Global::MAP->PrintMap(1);
        for (const auto& origin : SO_Level::DB().At(1)->newRoles)
            for (Vector2Int cell : origin->positions) Global::ROLE->NewRole(*origin, cell, true);
        hero = Global::ROLE->GetHero();
        ASSERT_NE(hero, nullptr);
    }
    // The screen captured as NAME.png, read back and checked for its size.
    ShotPicture Shot(const std::string& name, int width = 1920, int height = 1080) {
        const std::string path = TempDir(options_.name + "-shots") + "/" + name + ".png";
        rt->platform().CaptureScreenshot(path);
        if (driver)
            driver->Step(3);
        else
            Frames(3);
        std::string bytes, err;
        EXPECT_TRUE(engine::ReadFileBytes(path, bytes, &err)) << err;
        engine::Image image;
        EXPECT_TRUE(rt->platform().images().Decode(bytes, image, err)) << err;
        std::string keepVar = "OSTREL_";
        for (char c : options_.name) keepVar += char(std::toupper(static_cast<unsigned char>(c)));
        keepVar += "_SHOTS";
        if (const char* keep = std::getenv(keepVar.c_str()))
            engine::WriteFileAtomic(std::string(keep) + "/" + name + ".png", bytes);
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        return ShotPicture(std::move(image));
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::InputDriver> driver;

private:
    WindowShotOptions options_;
};

}  // namespace testing_support
