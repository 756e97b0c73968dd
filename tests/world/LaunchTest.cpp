// Pins the launch: the eight tasks' lines in queue order, each completion one frame after its
// start and the next start one frame after that, the warm-up text typed out on the loading page, the
// game world started by the last task; a
// missing "UI System" stops the launch on its first task; a missing "Game" template logs an error
// naming the address and stops the queue instead of hanging.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/LogSink.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypewriter.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using Ostrel::Utility::DebugUtil;

namespace {

struct FrameLog {
    std::vector<std::pair<long, std::string>> lines;
};

GameOptions OptionsFor(const std::string& content) {
    GameOptions o;
    o.headless = true;
    o.contentDir = content;
    o.dataDir = testing_support::TempDir("launch");
    return o;
}

}  // namespace

TEST(Launch, TasksRunOneStepPerFrameInQueueOrder) {
    testing_support::HeadlessEngine e;
    PrepareRuntime(e.rt(), OptionsFor(testing_support::ContentDir()));
    LoadStartupScene(e.rt());
    std::vector<std::pair<long, std::string>> lines;
    int sub = engine::LogSink::Default().Subscribe(
        [&](const engine::LogLine& l) { lines.emplace_back(e.rt().time().frameCount(), l.text); });
    e.Step(20);
    engine::LogSink::Default().Unsubscribe(sub);

    const char* names[] = {"显示加载页面",     "平台初始化设置",       "资源加载模块初始化", "输入系统初始化",
                           "补间动画库初始化", "富文本动画组件初始化", "初始化 BugReport",   "进入游戏"};
    std::vector<std::pair<long, std::string>> expected;
    for (int i = 0; i < 8; ++i) {
        expected.emplace_back(2 * i + 1, DebugUtil::AddSign(std::string("task start ") + names[i]));
        if (i == 7) expected.emplace_back(15, DebugUtil::AddSign("GameWorld : 游戏世界启动"));
        expected.emplace_back(2 * i + 2, DebugUtil::AddSign(std::string("task complete ") + names[i]));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_NE(e.rt().scene().Find("Game"), nullptr);
    EXPECT_EQ(e.platform().targetFrameRate(), 60);
    EXPECT_FALSE(e.platform().screenSleep);
    // The loading page fades in over a second while the warm-up text types out.
    auto* words = e.rt().scene().Find("UI System")->FindDeep("Text Effects");
    ASSERT_NE(words, nullptr);
    auto* player = words->GetComponent<engine::TextTypewriter>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->shownText(), "加载中……");
    std::vector<std::string> effects;
    for (const auto& tag : player->tags()) effects.push_back((tag.closing ? "/" : "") + tag.name);
    EXPECT_EQ(effects, (std::vector<std::string>{"rot", "/rot", "fade", "/fade"}));
    e.Step(60);
    auto* ui = e.rt().scene().Find("UI System");
    EXPECT_FLOAT_EQ(ui->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(player->isShowingText());
    EXPECT_EQ(words->GetComponent<engine::Text>()->text, "加载中……");
    Global::WORLD = nullptr;
}

TEST(Launch, BrokenStartupStopsWithAClearError) {
    namespace fs = std::filesystem;
    std::string dir = testing_support::TempDir("content");
    fs::create_directories(dir + "/scenes");
    auto writeScene = [&](bool withUi) {
        std::ofstream(dir + "/scenes/Scene_Launch.json")
            << (withUi
                    ? R"({"roots":[{"name":"Launch","components":[{"type":"Launch"}]},{"name":"UI System"}]})"
                    : R"({"roots":[{"name":"Launch","components":[{"type":"Launch"}]}]})");
    };
    {  // no "Game" template
        writeScene(true);
        testing_support::HeadlessEngine e;
        PrepareRuntime(e.rt(), OptionsFor(dir));
        LoadStartupScene(e.rt());
        engine::LogCapture cap;
        e.Step(40);
        EXPECT_TRUE(cap.Contains("Launch : 无法加载资源 \"Game\" : asset not found: \"Game\""));
        EXPECT_FALSE(cap.Contains("task complete 资源加载模块初始化"));
        EXPECT_FALSE(cap.Contains("task start 输入系统初始化"));
    }
    {  // no "UI System": the first task fails and the launch goes no further
        writeScene(false);
        testing_support::HeadlessEngine e;
        PrepareRuntime(e.rt(), OptionsFor(dir));
        LoadStartupScene(e.rt());
        engine::LogCapture cap;
        e.Step(10);
        EXPECT_TRUE(cap.Contains("task start 显示加载页面"));
        EXPECT_TRUE(cap.Contains("找不到场景对象 UI System"));
        EXPECT_FALSE(cap.Contains("task complete 显示加载页面"));
    }
}

TEST(CommandLine, OptionsAndErrors) {
    std::string err;
    auto o =
        ParseCommandLine({"--headless", "--frames", "40", "--seed", "7", "--screenshot", "a@b.png@12",
                          "--screenshot", "c.png@30"},
                         err);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 40);
    EXPECT_EQ(*o->seed, 7u);
    // Each screenshot given is kept, in the order given.
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0].file, "a@b.png");
    EXPECT_EQ(o->screenshots[0].frame, 12);
    EXPECT_EQ(o->screenshots[1].file, "c.png");
    EXPECT_EQ(o->screenshots[1].frame, 30);
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "x"}, "--frames needs a non-negative number, not \"x\""},
        {{"--seed", "-1"}, "--seed needs a number from 0 to 4294967295, not \"-1\""},
        {{"--screenshot", "file.png"}, "--screenshot needs FILE@FRAME, not \"file.png\""},
    };
    for (auto& c : bad) {
        EXPECT_FALSE(ParseCommandLine(c.args, err));
        EXPECT_EQ(err, c.error);
    }
}
