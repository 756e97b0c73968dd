// Pins the database feature on the engine's asset store: loadOver is set only once everything has
// loaded and validated (not when OnAdd returns), AsyncLoad then completes, and a broken reference
// makes AsyncLoad fail with one error naming the file and the field instead of waiting for ever; so
// does each of a table of hostile event files (unknown kinds, trigger times, units and fields, a
// second or a string ID, an event of the level that is not there, a heal mode as a secondary mode)
// and of numbers a duel cannot take (negative weights, counts, strengths and critical ratios, action
// points and weapon costs beyond their ranges), which the validator refuses alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataBase/ContentDatabase.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile.h"
#include "Feature/Feature_Database.h"
#include "data/ContentFixture.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

struct AsyncResult {
    bool done = false;
    std::string error;
};

engine::Task<void> AwaitLoad(Feature_Database* feature, AsyncResult* out) {
    try {
        co_await feature->AsyncLoad();
    } catch (const ContentError& e) {
        out->error = e.what();
    }
    out->done = true;
}

struct DatabaseFeature : ::testing::Test {
    void SetUp() override { ContentDatabase::ClearAll(); }
    void TearDown() override { ContentDatabase::ClearAll(); }
};

TEST_F(DatabaseFeature, LoadOverIsSetOnceEverythingHasLoaded) {
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(testing_support::ContentDir());
    Feature_Database feature;
    feature.OnAdd();
    // Tiles and configuration load at once; the fifteen kinds arrive on later frames.
    ASSERT_NE(feature.cursorTile, nullptr);
    ASSERT_NE(feature.moveArrowRight, nullptr);
    EXPECT_NE(SO_Config::CONFIG, nullptr);
    EXPECT_FALSE(feature.loadOver);
    AsyncResult r;
    auto waiting = AwaitLoad(&feature, &r);
    auto step = eng.StepUntil([&] { return r.done; }, 120);
    ASSERT_TRUE(step.satisfied) << "frames: " << step.frames;
    EXPECT_TRUE(feature.loadOver);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(SO_Role::DB().size(), 104u);
    EXPECT_EQ(SO_Tile::DB().size(), 16u);
    // Awaiting again after the load has finished completes at once.
    AsyncResult again;
    auto second = AwaitLoad(&feature, &again);
    EXPECT_TRUE(again.done);
}

TEST_F(DatabaseFeature, BrokenContentFailsTheLoadNamingFileAndField) {
    // The base content with one broken reference in a copy.
    data_tests::ContentFolder c("broken_start");
    std::filesystem::copy(testing_support::ContentDir(), c.Root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Without the skill asset of 必杀, the job 剑圣 names a skill that does not exist.
    std::filesystem::remove(std::filesystem::path(c.Root()) / "data/skills/Skill_08.json");
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(c.Root());
    engine::LogCapture capture;
    Feature_Database feature;
    feature.OnAdd();
    AsyncResult r;
    auto waiting = AwaitLoad(&feature, &r);
    ASSERT_TRUE(eng.StepUntil([&] { return r.done; }, 120).satisfied);
    EXPECT_FALSE(feature.loadOver);
    EXPECT_EQ(r.error, "data/jobs/Job_04.json: skillList[0]: \"必杀\" has no asset");
    int errors = 0;
    for (auto& t : capture.Texts()) errors += t.find("数据加载失败") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first problem of a start-up on the content folder, "" when it loads.
std::string StartUpError(const std::string& root) {
    ContentDatabase::ClearAll();
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(root);
    Feature_Database feature;
    feature.OnAdd();
    AsyncResult r;
    auto waiting = AwaitLoad(&feature, &r);
    EXPECT_TRUE(eng.StepUntil([&] { return r.done; }, 240).satisfied);
    return r.error;
}

// Level 1's event file holding only these events.
std::string LevelOneEvents(const std::string& events) {
    return R"({"$labels": ["Event_Level_001"], "events": [)" + events + "]}";
}

TEST_F(DatabaseFeature, HostileContentStopsTheStartUpWithItsFileAndField) {
    namespace fs = std::filesystem;
    data_tests::ContentFolder c("hostile_start");
    fs::copy(testing_support::ContentDir(), c.Root(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    struct Case {
        const char* file;  // relative to the content folder
        std::string from;  // replaced by `to` (its first occurrence); empty: `to` is the whole file
        std::string to;
        std::string error;
    };
    const std::string events = "events/Event_Level_001.json: events[";
    const std::vector<Case> cases = {
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventActions": [{"kind": "Storyy"}]})"),
         events + "0] id 1.gameEventActions[0].kind: \"Storyy\" is no action kind"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventConditions": [{"kind": "CustomTurns"}]})"),
         events + "0] id 1.gameEventConditions[0].kind: \"CustomTurns\" is no condition kind"},
        {"events/Event_Level_001.json", "", LevelOneEvents(R"({"id": 1, "level": 1, "triggerTime": "之后"})"),
         events + "0] id 1.triggerTime: \"之后\" is no member of EM_GameEvent_TriggerTime"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventActions": [{"kind": "Story", "role1": "无名氏"}]})"),
         events + "0] id 1.gameEventActions[0].role1: \"无名氏\" is no member of EM_Role"},
        {"events/Event_Level_001.json", "", LevelOneEvents(R"({"id": 1, "level": 1}, {"id": 1, "level": 1})"),
         events + "1] id 1.id: a second event 1 of level 1"},
        {"events/Event_Level_001.json", "", LevelOneEvents(R"({"id": "一", "level": 1})"),
         events + "0].id: expected a whole number"},
        {"events/Event_Level_001.json", "", LevelOneEvents(R"({"id": 1, "level": 1, "note": "备注"})"),
         events + "0] id 1.note: unknown field"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1},
             {"id": 2, "level": 1, "gameEventActions": [{"kind": "LevelEvent", "eventID": 9, "isEnable": true}]})"),
         events + "1] id 2.gameEventActions[0].eventID: level 1 has no event 9"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventConditions": [{"kind": "LevelEventState", "eventID": 0,
             "handlerCount": 1}]})"),
         events + "0] id 1.gameEventConditions[0].eventID: level 1 has no event 0"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventActions": [{"kind": "Reinforce", "originRoleList":
             [{"id": "蒂娃", "faction": "敌人", "mainRobotActionType": "先知", "subRobotActionType": "先知",
               "positions": [{"x": 1, "y": 1}]}]}]})"),
         events + "0] id 1.gameEventActions[0].originRoleList[0].subRobotActionType: a heal mode (先知) "
                  "cannot be a secondary mode"},
        {"events/Event_Level_001.json", "",
         LevelOneEvents(R"({"id": 1, "level": 1, "gameEventActions": [{"kind": "ChangeAI", "robotID": "维洛",
             "mainActionType": "补给", "subActionType": "补给"}]})"),
         events + "0] id 1.gameEventActions[0].subActionType: a heal mode (补给) cannot be a secondary mode"},
        {"data/config/GameConfig.json", R"("CONTINUOUS_BATTLE_COUNT_DEX": 5)", R"("CONTINUOUS_BATTLE_COUNT_DEX": -1)",
         "data/config/GameConfig.json: CONTINUOUS_BATTLE_COUNT_DEX: below 0"},
        {"data/config/GameConfig.json", R"("技巧必杀权重": 0.5)", R"("技巧必杀权重": -0.5)",
         "data/config/GameConfig.json: 技巧必杀权重: a weight below 0"},
        {"data/skills/Skill_08.json", "\"modifier2\": {\n  \"x\": 50", "\"modifier2\": {\n  \"x\": -200",
         "data/skills/Skill_08.json: modifier2.x: a critical ratio below 0 turns damage into healing"},
        {"data/skills/Skill_01.json", "\"modifier1\": {\n  \"x\": 100", "\"modifier1\": {\n  \"x\": -100",
         "data/skills/Skill_01.json: modifier1.x: an attack's strength below 0 turns damage into healing"},
        {"data/roles/Role_001.json", R"("行动点": 6)", R"("行动点": 2147483647)",
         "data/roles/Role_001.json: originAttributes.行动点: outside 0 to 99"},
        {"data/items/Item_001.json", R"("行动力消耗": 4)", R"("行动力消耗": -1)",
         "data/items/Item_001.json: 行动力消耗: outside 0 to 99"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.error);
        const fs::path file = fs::path(c.Root()) / k.file;
        const std::string original = ReadText(file);
        std::string text = k.to;
        if (!k.from.empty()) {
            text = original;
            const size_t at = text.find(k.from);
            ASSERT_NE(at, std::string::npos) << k.from;
            text.replace(at, k.from.size(), k.to);
        }
        c.File(k.file, text);
        EXPECT_EQ(StartUpError(c.Root()), k.error);
        c.File(k.file, original);
    }
    // The folder as it was loads again.
    EXPECT_EQ(StartUpError(c.Root()), "");
}

}  // namespace
