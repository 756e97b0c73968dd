// Pins the runs at the trigger times: events in file order (never ID order) with their counts and
// maxima; the level-event action arming and disarming events; the story and tutorial switches; the
// stop once the level is won or lost, and the duel presentation's flag at the end of every duel-start
// run; a failing action resuming the turn flow and failing the run; the reader's messages.
#include <gtest/gtest.h>

#include "Data/Save/Setting.h"
#include "GameEvent/Action/Action_LevelEvent.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/core/LogSink.h"
#include "events/EventsFixture.h"

namespace events_tests {
namespace {

// One event of level 1 at turn start whose only action records `name`.
std::string Event(int id, int max, const std::string& name, const std::string& more = "",
                  const std::string& trigger = "回合开始时") {
    // The text in more is pasted right after the maximum, so it must start with a comma. Names go
    // in unescaped and must not contain quotes.
    return R"({"id": )" + std::to_string(id) + R"(, "level": 1, "triggerTime": ")" + trigger +
           R"(", "maxHandleCount": )" + std::to_string(max) + more +
           R"(, "gameEventActions": [{"kind": "LevelCondition", "condition": ")" + name + R"("}]})";
}

TEST_F(EventsTest, EventsRunInFileOrderUpToTheirMaxima) {
    Load("[" + Event(5, 1, "五") + "," + Event(2, 2, "二") + "," + Event(9, 0, "九") + "]");
    ASSERT_EQ(events.gameEvents.Keys(), (std::vector<int>{5, 2, 9}));
    auto& rec = Record();
    // Event 5 may fire once and event 2 twice, so the first run gives both, the second event 2
    // alone and the third nothing. Event 9 has maximum 0 and stays silent throughout.
    const std::vector<std::vector<std::string>> runs = {{"五", "二"}, {"二"}, {}};
    for (const auto& expected : runs) {
        // The recorder keeps adding to its list, so it is emptied before each run.
        rec.ran.clear();
        auto run = events.Execute(EM_GameEvent_TriggerTime::回合开始时);
        ASSERT_TRUE(run.IsDone());
        EXPECT_EQ(rec.ran, expected);
    }
    EXPECT_EQ(Count(5), 1);
    EXPECT_EQ(Count(2), 2);
    EXPECT_EQ(Count(9), 0);
    // Another trigger time runs none of them; each firing hid the map's unit panel and buttons.
    events.Execute(EM_GameEvent_TriggerTime::角色行动结束时);
    // Three entries: two firings in the first turn-start run, one in the second and none after
    // that.
    EXPECT_EQ(roleInfo, (std::vector<std::vector<bool>>(3, {false, false, false, false})));
}

TEST_F(EventsTest, TheLevelEventActionArmsAndDisarmsEvents) {
    struct Case {
        const char* action;
        int max, count;  // the target's maximum and count before
        int maxAfter, countAfter;
    };
    // Enabling sets the count to 0 and raises a maximum of 0 to 1, while 3 stays 3. Disabling sets
    // the count to the maximum, so 1 of 3 becomes 3 of 3; a maximum of 0 becomes 1 here too,
    // giving 1 of 1. With both flags enabling wins: 2 of 2 ends at 0 of 2.
    const Case cases[] = {
        {R"("isEnable": true)", 0, 0, 1, 0},
        {R"("isEnable": true)", 3, 3, 3, 0},
        {R"("isDisable": true)", 3, 1, 3, 3},
        {R"("isDisable": true)", 0, 0, 1, 1},
        {R"("isEnable": true, "isDisable": true)", 2, 2, 2, 0},
        {"\"isEnable\": false", 2, 1, 2, 1},
    };
    for (const Case& c : cases) {
        Load(R"([{"id": 1, "level": 1, "triggerTime": "角色死亡时", "maxHandleCount": 1, "gameEventActions":
                 [{"kind": "LevelEvent", "eventID": 7, )" +
             std::string(c.action) +
             R"(}]}, {"id": 7, "level": 1, "triggerTime": "角色死亡时", "maxHandleCount": )" +
             std::to_string(c.max) + "}]");
        events.gameEvents.At(7)->handleCount = c.count;
        // The handler is called directly, without Execute, so trigger time and maximum of event 1
        // play no part in the outcome.
        GE::Logic_Action_LevelEvent handler;
        auto run = handler.Handler(events.gameEvents.At(1)->database->gameEventActions[0]);
        ASSERT_TRUE(run.IsDone());
        EXPECT_EQ(events.gameEvents.At(7)->database->maxHandleCount, c.maxAfter) << c.action;
        EXPECT_EQ(Count(7), c.countAfter) << c.action;
    }
    // An ID the level lacks changes nothing.
    Load(
        R"([{"id": 1, "level": 1, "maxHandleCount": 1, "gameEventActions": [{"kind": "LevelEvent", "eventID": 8, "isEnable": true}]}])");
    // Event 1 names no trigger time and falls back to turn start, so this run reaches it. It
    // counts as fired though its action found no target.
    events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    EXPECT_EQ(Count(1), 1);
}

TEST_F(EventsTest, AnEventArmedByAnEarlierOneFiresInTheSameRun) {
    // Event 2 starts with maximum 0 and stands after event 1 in the file. It fires because its
    // maximum is judged when its place in the run comes, not when the run starts.
    Load(R"([{"id": 1, "level": 1, "maxHandleCount": 1, "gameEventActions":
              [{"kind": "LevelEvent", "eventID": 2, "isEnable": true}]},)" +
         Event(2, 0, "二") + "]");
    auto& rec = Record();
    events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    EXPECT_EQ(rec.ran, (std::vector<std::string>{"二"}));
    // Event 1 has used up its one firing, so it does not arm event 2 again, which stays at 1 of 1.
    events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    EXPECT_EQ(Count(2), 1);
}

TEST_F(EventsTest, TheStorySwitchSkipsLinesAndTipsButTheEventStillFires) {
    setting.SetData().关卡剧情 = false;
    Load(R"([{"id": 1, "level": 1, "maxHandleCount": 1, "gameEventActions":
              [{"kind": "Story", "isLookAt": false, "role1": "齐格菲", "text": "走吧"}, {"kind": "Tip", "tipText": "提示"},
               {"kind": "LevelCondition", "condition": "后"}]}])");
    auto& rec = Record();
    auto run = events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Count(1), 1);
    // The third action still runs, so a skipped line or tip does not cut the event short.
    EXPECT_EQ(rec.ran, (std::vector<std::string>{"后"}));
    EXPECT_EQ(OpenWindow<UI_Dialog_Controller>(), nullptr);
    EXPECT_EQ(OpenWindow<UI_Tip_Controller>(), nullptr);
    EXPECT_EQ(roleInfo.size(), 1u);
}

TEST_F(EventsTest, ATutorialEventWaitsForTheTutorialSwitch) {
    Load("[" + Event(1, 1, "教", R"(, "isStudyEvent": true)") + "]");
    auto& rec = Record();
    setting.SetData().新手教程 = false;
    events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    // A skipped event is not counted. Otherwise its maximum of 1 would be used up here and the
    // second run could not fire it.
    EXPECT_EQ(Count(1), 0);
    setting.SetData().新手教程 = true;
    events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(rec.ran, (std::vector<std::string>{"教"}));
}

TEST_F(EventsTest, AWonLevelEndsTheRunAfterTheDecidingEvent) {
    auto twoEvents = [&](const char* a, const char* b) {
        Load("[" + Event(1, 1, a, "", "决斗开始时") + "," + Event(2, 1, b, "", "决斗开始时") + "]");
    };
    struct Case {
        bool clear, over;
        std::vector<std::string> ran;
    };
    // Winning and losing stop the run alike; the third row, with neither flag, shows that event 2
    // fires otherwise.
    for (const Case& c :
         {Case{true, false, {"胜"}}, Case{false, true, {"胜"}}, Case{false, false, {"胜", "后"}}}) {
        twoEvents("胜", "后");
        data.GameClear = data.GameOver = false;
        // The previous pass leaves the flag true, so without this reset the check below would pass
        // whatever the run did.
        show.isGameEventOver = false;
        auto& rec = Record();
        rec.also = [&](const std::string& name) {
            if (name == "胜") {
                data.GameClear = c.clear;
                data.GameOver = c.over;
            }
        };
        auto run = events.Execute(EM_GameEvent_TriggerTime::决斗开始时);
        ASSERT_TRUE(run.IsDone());
        EXPECT_EQ(rec.ran, c.ran);
        EXPECT_EQ(Count(2), c.ran.size() == 2 ? 1 : 0);
        // The presentation goes on whatever ended the run.
        EXPECT_TRUE(show.isGameEventOver);
    }
    // A level without events: the duel-start run completes at once and still sets the flag.
    Load("[]");
    show.isGameEventOver = false;
    EXPECT_TRUE(events.Execute(EM_GameEvent_TriggerTime::决斗开始时).IsDone());
    EXPECT_TRUE(show.isGameEventOver);
}

TEST_F(EventsTest, AFailingActionResumesTheTurnFlowAndFailsTheRun) {
    Load("[" + Event(3, 1, "坏") + "," + Event(4, 1, "后") + "]");
    auto& rec = Record();
    // The recorder notes the name before calling this hook, so 坏 is in the list although its
    // action throws.
    rec.also = [](const std::string& name) {
        if (name == "坏") throw std::runtime_error("损坏");
    };
    engine::LogCapture log;
    auto run = events.Execute(EM_GameEvent_TriggerTime::回合开始时);
    ASSERT_TRUE(run.IsDone());
    // The exception is kept in the finished task and comes out of Result; Execute itself returns
    // normally.
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_TRUE(log.Contains("关卡事件 3 的第 1 个动作 修改关卡条件描述文本 出错: 损坏"));
    // The failed event still counts as fired, while event 4 is not reached.
    EXPECT_EQ(Count(3), 1);
    EXPECT_EQ(Count(4), 0);
    EXPECT_EQ(rec.ran, (std::vector<std::string>{"坏"}));
}

TEST_F(EventsTest, TheReaderNamesFileEventAndField) {
    struct Case {
        const char* events;
        const char* message;
    };
    // The bracketed number is the position in the array from 0, the id comes from the record: the
    // second record gives events[1] id 6. A misspelt field such as turnNumbr is an error and is
    // not skipped.
    const Case cases[] = {
        {R"([{"id": 2, "level": 1, "gameEventActions": [{"kind": "Storyy"}]}])",
         "events/Event_0.json: events[0] id 2.gameEventActions[0].kind: \"Storyy\" is no action kind"},
        {R"([{"id": 2}, {"id": 6, "gameEventConditions": [{"kind": "CustomTurn", "turnNumbr": 1}]}])",
         "events/Event_0.json: events[1] id 6.gameEventConditions[0].turnNumbr: unknown field"},
        {R"([{"id": 2, "triggerTime": "之后"}])",
         "events/Event_0.json: events[0] id 2.triggerTime: \"之后\" is no member of "
         "EM_GameEvent_TriggerTime"},
        {R"([{"id": 3, "gameEventActions": [{"text": "无"}]}])",
         "events/Event_0.json: events[0] id 3.gameEventActions[0].kind: missing action kind"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the exact text is compared; ADD_FAILURE is reached when Load
        // accepts the events.
        try {
            Load(c.events);
            ADD_FAILURE() << c.message;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(EventsTest, MissingFieldsTakeTheRecordDefaults) {
    Load(
        R"([{"id": 1, "level": 1, "gameEventConditions": [{"kind": "CustomTurn"}, {"kind": "LevelEventState"}],
              "gameEventActions": [{"kind": "Story"}]}])");
    const auto& record = *events.gameEvents.At(1)->database;
    // A maximum of 0 keeps the event from firing until a level-event action enables it.
    EXPECT_EQ(record.maxHandleCount, 0);
    EXPECT_EQ(record.triggerTime, EM_GameEvent_TriggerTime::回合开始时);
    auto turn = std::dynamic_pointer_cast<GE::SO_Condition_CustomTurn>(record.gameEventConditions[0]);
    // ASSERT stops the test here: the cast gives null for another record type, and the next lines
    // dereference it.
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->faction, EM_Faction::无);
    EXPECT_EQ(turn->turnNumber, -1);
    auto state = std::dynamic_pointer_cast<GE::SO_Condition_LevelEventState>(record.gameEventConditions[1]);
    ASSERT_NE(state, nullptr);
    // With -1 all three limits are off. A handlerCount default of 0 would make a bare record match
    // an event that has not fired.
    EXPECT_EQ(std::vector<int>({state->handlerCount, state->maxHandlerCount, state->minHandlerCount}),
              std::vector<int>({-1, -1, -1}));
    auto story = std::dynamic_pointer_cast<GE::SO_Action_Story>(record.gameEventActions[0]);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isLookAt);
    EXPECT_TRUE(story->isRole1Speak);
}

TEST_F(EventsTest, RecordsOfAnotherLevelAreIgnoredAndASecondIDFails) {
    Load(R"([{"id": 1, "level": 2}, {"id": 2, "level": 1}])");
    EXPECT_EQ(events.gameEvents.Keys(), (std::vector<int>{2}));
    // Loading ID 2 again is fine in itself; the error comes from the ID standing twice in one
    // load.
    EXPECT_THROW(Load(R"([{"id": 2, "level": 1}, {"id": 2, "level": 1}])"), std::invalid_argument);
}

}  // namespace
}  // namespace events_tests
