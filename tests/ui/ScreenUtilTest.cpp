// Pins the display utilities: the letterbox viewports and view sizes (1920x1080, 2400x1080,
// 1024x768) and their recomputation after a resize, the support lists built from a given set of
// modes (16:9 only, known rates and heights, first of each height), resolution choice by index
// (clamped) and the mode switch (maximised counts as windowed, out-of-range mode raises), and the
// frame-rate text on a fake clock (nothing for 120 frames, the mean after, 0 at time scale 0,
// nothing while the text is disabled).
#include <gtest/gtest.h>

#include "UI/Screen/ScreenUtil.h"
#include "UI/Screen/ScreenUtil_RefreshRate.h"
#include "UI/Screen/ScreenUtil_Resolution.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

using namespace Ostrel::UI;

namespace {

class ModesPlatform : public engine::HeadlessPlatform {
public:
    ModesPlatform(std::vector<engine::Resolution> modes, engine::Vector2Int screen)
        : HeadlessPlatform(1.0 / 60.0, screen), modes_(std::move(modes)) {}
    std::vector<engine::DisplayInfo> Displays() const override {
        engine::DisplayInfo d;
        d.systemWidth = 1920;
        d.systemHeight = 1080;
        d.resolutions = modes_;
        return {d};
    }
    engine::Resolution currentResolution() const override {
        auto s = ScreenSize();
        return {s.x, s.y, 60, 1};
    }

private:
    std::vector<engine::Resolution> modes_;
};

struct Engine {
    explicit Engine(std::vector<engine::Resolution> modes = {}, engine::Vector2Int screen = {1920, 1080}) {
        auto p = std::make_unique<ModesPlatform>(std::move(modes), screen);
        platform = p.get();
        rt = std::make_unique<engine::Runtime>(std::move(p));
        ScreenUtil::Reset();
    }
    ~Engine() { ScreenUtil::Reset(); }
    ModesPlatform* platform;
    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace

TEST(ScreenUtilTest, LetterboxViewportsAndViewSizes) {
    struct Case {
        engine::Vector2Int screen;
        engine::Rect rect;
        float width, height;
    };
    for (const Case& c : {Case{{1920, 1080}, {0, 0, 1, 1}, 1920, 1080}, Case{{2400, 1080}, {0.1f, 0, 0.8f, 1}, 1920, 1080},
                          Case{{1024, 768}, {0, 0.125f, 1, 0.75f}, 1024, 576}}) {
        Engine e({}, c.screen);
        auto* cam = e.rt->scene().CreateObject("UI Camera")->AddComponent<engine::Camera>();
        ScreenUtil::SetCameraAspect(cam);
        EXPECT_NEAR(cam->rect.x, c.rect.x, 1e-6) << c.screen.x;
        EXPECT_NEAR(cam->rect.y, c.rect.y, 1e-6) << c.screen.x;
        EXPECT_NEAR(cam->rect.width, c.rect.width, 1e-6) << c.screen.x;
        EXPECT_NEAR(cam->rect.height, c.rect.height, 1e-6) << c.screen.x;
        EXPECT_NEAR(ScreenUtil::ScreenWidth, c.width, 1e-3) << c.screen.x;
        EXPECT_NEAR(ScreenUtil::ScreenHeight, c.height, 1e-3) << c.screen.x;
    }
}

TEST(ScreenUtilTest, TheLetterboxFollowsAResize) {
    Engine e({}, {1920, 1080});
    auto* cam = e.rt->scene().CreateObject("MainCamera")->AddComponent<engine::Camera>();
    ScreenUtil::SetCameraAspect(cam);
    ScreenUtil::OnUpdate_MonitorChange();
    EXPECT_EQ(cam->rect, (engine::Rect{0, 0, 1, 1}));
    e.platform->SetScreenSize({1024, 768});
    ScreenUtil::OnUpdate_MonitorChange();
    EXPECT_NEAR(cam->rect.y, 0.125f, 1e-6);
    EXPECT_NEAR(ScreenUtil::ScreenHeight, 576, 1e-3);
}

TEST(ScreenUtilTest, SupportListsFromTheDisplayModes) {
    Engine e({{1280, 720, 50, 1}, {1920, 1080, 60, 1}, {1920, 1080, 144, 1}, {2560, 1080, 60, 1}, {1600, 900, 60000, 1001},
              {1000, 562, 75, 1}},
             {1920, 1080});
    int raised = 0;
    ScreenUtil::OnUpdateSupportList().AddListener([&] { ++raised; });
    ScreenUtil::InitDisplay();
    // 50 Hz is no supported rate but its mode adds its height; 2560 x 1080 is not 16:9; 59.94 rounds to 60.
    EXPECT_EQ(ScreenUtil_RefreshRate::SupportRateList, (std::vector<int>{60, 144}));
    std::vector<std::pair<int, int>> sizes;
    for (auto& r : ScreenUtil_Resolution::SupportResolutionList) sizes.push_back({r.width, r.height});
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1280, 720}, {1920, 1080}, {1600, 900}}));
    EXPECT_EQ(ScreenUtil_Resolution::SupportResolutionList[1].refreshRateNumerator, 60);
    EXPECT_EQ(ScreenUtil_RefreshRate::RefreshRateIndex, 0);
    EXPECT_EQ(ScreenUtil_Resolution::ResolutionIndex, 1);
    EXPECT_EQ(raised, 1);
    // Both indices chosen: a rebuild raises nothing.
    ScreenUtil::UpdateSupportList();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ScreenUtil::GetResolutionText(ScreenUtil_Resolution::SupportResolutionList[0]), "1280 x 720");
}

TEST(ScreenUtilTest, ResolutionChoiceAndModeSwitch) {
    Engine e({{1280, 720, 60, 1}, {1920, 1080, 60, 1}, {2560, 1440, 60, 1}}, {1920, 1080});
    ScreenUtil::InitDisplay();
    std::vector<std::pair<int, int>> changes;
    ScreenUtil_Resolution::OnResolutionChange().AddListener([&](int i, int m) { changes.push_back({i, m}); });
    ScreenUtil_Resolution::SetResolution(99);  // clamped to the last: taller than the monitor
    EXPECT_EQ(ScreenUtil_Resolution::ResolutionIndex, 2);
    EXPECT_EQ(e.platform->screenMode(), engine::FullScreenMode::ExclusiveFullScreen);
    ScreenUtil_Resolution::SetResolution(-5);  // the first, lower than the monitor, from exclusive: windowed
    EXPECT_EQ(ScreenUtil_Resolution::ResolutionIndex, 0);
    EXPECT_EQ(e.platform->screenMode(), engine::FullScreenMode::Windowed);
    EXPECT_EQ(e.platform->ScreenSize(), (engine::Vector2Int{1280, 720}));
    ScreenUtil_Resolution::SetScreenMode(2);  // the maximised window is applied as windowed
    EXPECT_EQ(e.platform->screenMode(), engine::FullScreenMode::Windowed);
    EXPECT_NO_THROW(ScreenUtil_Resolution::SetResolution(1));  // and counts as windowed when current
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 0}, {0, 3}, {0, 3}, {1, 1}}));
    EXPECT_THROW(ScreenUtil_Resolution::SetScreenMode(4), std::out_of_range);
}

TEST(ScreenUtilTest, EmptyListsAreNeverIndexed) {
    Engine e({{2560, 1080, 50, 1}}, {2560, 1080});
    ScreenUtil::InitDisplay();
    EXPECT_TRUE(ScreenUtil_Resolution::SupportResolutionList.empty());
    EXPECT_EQ(ScreenUtil_Resolution::ResolutionIndex, -1);
    EXPECT_EQ(ScreenUtil_RefreshRate::RefreshRateIndex, -1);
    ScreenUtil_Resolution::SetResolution(0);
    ScreenUtil_RefreshRate::SetRefreshRate(0);
    ScreenUtil_Resolution::SetScreenMode(1);
    EXPECT_EQ(e.platform->screenMode(), engine::FullScreenMode::FullScreenWindow);
}

TEST(ScreenUtilTest, FrameRateTextOnAFakeClock) {
    Engine e;
    auto* text = e.rt->scene().CreateObject("FPS")->AddComponent<engine::Text>();
    text->setText("unchanged");
    auto frame = [&] {
        e.rt->RunFrame();
        ScreenUtil_RefreshRate::OnUpdateFPS(text);
    };
    // Frame 1 stores the clocks; frames 2..121 fill the windows; frame 122 writes the first text.
    for (int i = 0; i < 121; ++i) frame();
    EXPECT_EQ(text->text, "unchanged");
    frame();
    EXPECT_EQ(text->text, "Render FPS : 60.0 (16.667ms)\n  Game FPS : 60.0 (16.667ms)");
    // Disabled: the text stays, the windows go on filling.
    text->setEnabled(false);
    e.rt->time().setTimeScale(0);
    for (int i = 0; i < 120; ++i) frame();
    text->setEnabled(true);
    frame();
    EXPECT_EQ(text->text, "Render FPS : 60.0 (16.667ms)\n  Game FPS : 0.0 (0.000ms)");
}
