// Pins the level-event feature's runtime table: the fresh form loads the current level's event
// records by "Event_Level_{0:000}" with every count at 0; the save form restores the saved counts
// and, for an event the level does not have, logs its text and quits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Feature/Feature_Data.h"
#include "Feature/Feature_Event.h"
#include "Feature/Global.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

TEST(EventFeature, FreshAndSaveForms) {
    namespace fs = std::filesystem;
    fs::path dir = testing_support::TempDir("events");
    fs::create_directories(dir / "levels/events_001");
    std::ofstream(dir / "levels/events_001/_labels.json") << R"(["Event_Level_001"])";
    std::ofstream(dir / "levels/events_001/Event_001_a.json") << R"({"id": 4, "level": 1})";
    std::ofstream(dir / "levels/events_001/Event_001_b.json") << R"({"id": 1, "level": 1})";
    testing_support::HeadlessEngine e;
    e.rt().assets().Open(dir);
    Feature_Data data;
    data.CurrentLevelID = 1;
    Global::DATA = &data;
    EXPECT_EQ(Feature_Event::LevelLabel(1), "Event_Level_001");

    Feature_Event events;
    events.Init();
    ASSERT_EQ(events.gameEvents.Keys(), (std::vector<int>{4, 1}));
    EXPECT_EQ(events.gameEvents.At(4)->handleCount, 0);

    auto restore = events.Init({{1, 3}});
    EXPECT_TRUE(restore.IsDone());
    EXPECT_EQ(events.gameEvents.At(1)->handleCount, 3);
    EXPECT_EQ(events.gameEvents.At(4)->handleCount, 0);

    engine::LogCapture log;
    auto bad = events.Init({{9, 1}});
    EXPECT_TRUE(log.Contains("错误！关卡 1 中无法找到事件 9, 你是不是修改存档了？！"));
    EXPECT_TRUE(e.rt().quitRequested());

    auto run = events.Execute(EM_GameEvent_TriggerTime::角色行动结束时);
    EXPECT_TRUE(run.IsDone());
    Global::DATA = nullptr;
}
