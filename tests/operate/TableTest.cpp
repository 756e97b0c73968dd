// Pins the operation machine's transition table: all 62 rows (state, trigger, next state) in the
// order they are tried, the 24 states and 41 trigger classes; Pause, Resume and Stop doing nothing
// (and logging nothing) without a current state; Start forgetting the force switch of the unit
// buttons; a stopped machine's states ignoring the messages their handlers stay registered for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Global.h"
#include "Feature/Operate/BeforePlayerOperate/State_LevelTitleAnime.h"
#include "Feature/Operate/PlayerTurn/State_EnterPlayerTurn.h"
#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"
#include "Feature/Operate/Trigger_Clicks.h"
#include "engine/core/LogSink.h"

namespace {

using namespace Marovane::Runtime;

// Checks the operation machine that op.OnAdd() leaves in the fixture against a table written by
// hand, then checks how its switches and message handlers behave when no state is running. A Row
// names states and triggers by their short names, so the table can be compared with what is read
// from the machine's states, their maps and their triggers. The fixture makes a new machine and a
// new message bus for each case and reaches them through the globals. No case steps the machine;
// they start and stop it and send the messages themselves.
struct Row {
    std::string state, trigger, next;
    bool operator==(const Row&) const = default;
};

// Lets the test library print a Row in words when a comparison fails. It is found by
// argument-dependent lookup, so it must stay in the same namespace as Row.
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << r.state << " + " << r.trigger << " => " << r.next;
}

// The order of rows is part of what is checked. Within one state it is the order in which the
// triggers are tried, so swapping two rows of a state changes the expected behaviour, not just the
// layout. Moving rows of different states can also change the expected order of states, which
// follows the first mention of each name in either state column.
const std::vector<Row> kRows = {
    {"State_OvertureAnime", "Trigger_OvertureAnime", "State_StartNewGame"},
    {"State_StartNewGame", "Trigger_StartNewGame", "State_LevelTitleAnime"},
    {"State_EnterNextLevel", "Trigger_EnterNextLevel", "State_LevelTitleAnime"},
    {"State_LevelTitleAnime", "Trigger_LevelTitleAnime", "State_EnterPlayerTurn"},
    {"State_EnterMapBySave", "Trigger_EnterMapBySave", "State_SelectTerrain"},
    {"State_SelectTerrain", "Trigger_SelectRoleControllable", "State_SelectRoleControllable"},
    {"State_SelectTerrain", "Trigger_SelectRoleUnControllable", "State_SelectRoleUncontrollable"},
    {"State_SelectTerrain", "Trigger_ExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_SelectTerrain", "Trigger_AutoExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_SelectRoleUncontrollable", "Trigger_Back", "State_SelectTerrain"},
    {"State_SelectRoleUncontrollable", "Trigger_SelectTerrain", "State_SelectTerrain"},
    {"State_SelectRoleUncontrollable", "Trigger_SelectRoleControllable", "State_SelectRoleControllable"},
    {"State_SelectRoleUncontrollable", "Trigger_SelectRoleUnControllable", "State_SelectRoleUncontrollable"},
    {"State_SelectRoleUncontrollable", "Trigger_ExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_SelectRoleUncontrollable", "Trigger_AutoExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_SelectRoleControllable", "Trigger_Back", "State_SelectTerrain"},
    {"State_SelectRoleControllable", "Trigger_SelectTerrain", "State_SelectTerrain"},
    {"State_SelectRoleControllable", "Trigger_SelectRoleControllable", "State_SelectRoleControllable"},
    {"State_SelectRoleControllable", "Trigger_SelectRoleUnControllable", "State_SelectRoleUncontrollable"},
    {"State_SelectRoleControllable", "Trigger_SelectMoveRange", "State_Moving"},
    {"State_SelectRoleControllable", "Trigger_ClickActionButton", "State_WaitSelectMenu"},
    {"State_SelectRoleControllable", "Trigger_ExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_SelectRoleControllable", "Trigger_AutoExitPlayerTurn", "State_ExitPlayerTurn"},
    {"State_Moving", "Trigger_MoveOver", "State_WaitSelectMenu"},
    {"State_WaitSelectMenu", "Trigger_Back", "State_SelectRoleControllable"},
    {"State_WaitSelectMenu", "Trigger_SelectTerrain", "State_SelectRoleControllable"},
    {"State_WaitSelectMenu", "Trigger_SelectRoleControllable", "State_SelectRoleControllable"},
    {"State_WaitSelectMenu", "Trigger_SelectRoleUnControllable", "State_SelectRoleUncontrollable"},
    {"State_WaitSelectMenu", "Trigger_ClickAwakeButton", "State_ClickAwakeButton"},
    {"State_WaitSelectMenu", "Trigger_ClickAttackButton", "State_ClickDuelButton"},
    {"State_WaitSelectMenu", "Trigger_ClickHealButton", "State_ClickHealButton"},
    {"State_WaitSelectMenu", "Trigger_ClickItemButton", "State_ClickItemButton"},
    {"State_WaitSelectMenu", "Trigger_ClickSwapButton", "State_ClickSwapButton"},
    {"State_WaitSelectMenu", "Trigger_ClickOverButton", "State_ClickOverButton"},
    {"State_WaitSelectMenu", "Trigger_ClickCancelButton", "State_SelectRoleControllable"},
    {"State_ClickAwakeButton", "Trigger_Back", "State_WaitSelectMenu"},
    {"State_ClickAwakeButton", "Trigger_NoSelectTarget", "State_WaitSelectMenu"},
    {"State_ClickAwakeButton", "Trigger_SelectedTarget_Awake", "State_DoAwake"},
    {"State_DoAwake", "Trigger_AwakeCancel", "State_ClickAwakeButton"},
    {"State_DoAwake", "Trigger_AwakeOver", "State_SelectRoleUncontrollable"},
    {"State_ClickDuelButton", "Trigger_Back", "State_WaitSelectMenu"},
    {"State_ClickDuelButton", "Trigger_NoSelectTarget", "State_WaitSelectMenu"},
    {"State_ClickDuelButton", "Trigger_SelectedTarget_Battle", "State_DuelPrepare"},
    {"State_DuelPrepare", "Trigger_DuelCancel", "State_ClickDuelButton"},
    {"State_DuelPrepare", "Trigger_DuelOver", "State_DuelAfter"},
    {"State_DuelAfter", "Trigger_DuelAfterOver", "State_SelectRoleUncontrollable"},
    {"State_ClickHealButton", "Trigger_Back", "State_WaitSelectMenu"},
    {"State_ClickHealButton", "Trigger_NoSelectTarget", "State_WaitSelectMenu"},
    {"State_ClickHealButton", "Trigger_SelectedTarget_Heal", "State_HealPrepare"},
    {"State_HealPrepare", "Trigger_HealCancel", "State_ClickHealButton"},
    {"State_HealPrepare", "Trigger_HealOver", "State_SelectRoleUncontrollable"},
    {"State_ClickSwapButton", "Trigger_Back", "State_WaitSelectMenu"},
    {"State_ClickSwapButton", "Trigger_NoSelectTarget", "State_WaitSelectMenu"},
    {"State_ClickSwapButton", "Trigger_SelectedTarget_Swap", "State_Swap"},
    {"State_Swap", "Trigger_SwapCancel", "State_ClickSwapButton"},
    {"State_Swap", "Trigger_SwapOver", "State_SelectRoleUncontrollable"},
    {"State_ClickItemButton", "Trigger_UseItemCancel", "State_WaitSelectMenu"},
    {"State_ClickItemButton", "Trigger_UseItemOver", "State_SelectRoleUncontrollable"},
    {"State_ClickOverButton", "Trigger_OverActionOver", "State_SelectRoleUncontrollable"},
    {"State_EnterPlayerTurn", "Trigger_EnterPlayerTurnOver", "State_SelectTerrain"},
    {"State_ExitPlayerTurn", "Trigger_ExitPlayerTurnOver", "State_EnterRobotTurn"},
    {"State_EnterRobotTurn", "Trigger_ExitRobotTurnOver", "State_EnterPlayerTurn"},
};

// Holds the machine and the robot driver as members, so no state carries over between cases except
// what lives in statics.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::OPERATE = &op;
        Global::ROBOT = &robot;
        Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        // Comes last, once the globals and the bus are in place.
        op.OnAdd();
    }
    void TearDown() override {
        // The globals point at members of this fixture, so they are cleared before those members
        // are destroyed.
        Global::OPERATE = nullptr;
        Global::ROBOT = nullptr;
        Feature_Message::MESSAGE.reset();
        // These switches are static and outlive the fixture; left on, they would carry over into
        // the next case.
        Operate::Trigger_SelectRoleControllable::forceTrigger = false;
        Operate::Trigger_SelectRoleUnControllable::forceTrigger = false;
    }
    Feature_Operate op;
    Feature_Robot robot;
};

TEST_F(TableTest, RowsInTheOrderTheyAreTried) {
    // Per state, its triggers in row order; states in the order they first appear.
    std::vector<Row> rows;
    // Reads the table in the machine's own iteration order, without sorting, so the comparison
    // below also fails when the rows are right but their order is not. The key of a map entry
    // finds the trigger, its value is the target state.
    for (const auto& [type, state] : op.FSM.states)
        for (const auto& [key, target] : state->map)
            rows.push_back({state->ID.shortName, state->triggers.At(key)->ID.shortName, target.shortName});
    std::vector<Row> expected;
    std::vector<std::string> stateOrder;
    // Each row offers its state first and then its target. The fourth row names
    // State_EnterPlayerTurn as a target, so that state comes before State_EnterMapBySave, although
    // its own row is the third from the end.
    for (const Row& r : kRows)
        for (const std::string& s : {r.state, r.next})
            if (std::find(stateOrder.begin(), stateOrder.end(), s) == stateOrder.end())
                stateOrder.push_back(s);
    // Groups the rows by state while keeping their order within each state.
    for (const std::string& s : stateOrder)
        for (const Row& r : kRows)
            if (r.state == s) expected.push_back(r);
    EXPECT_EQ(rows, expected);
    // Guards the total separately: a row taken out of both the machine and kRows would still pass
    // the comparison above.
    EXPECT_EQ(rows.size(), 62u);

    std::set<std::string> states, triggers;
    // The sets count each name once: Trigger_Back stands in seven rows but adds one trigger class.
    for (const Row& r : kRows) {
        states.insert(r.state);
        triggers.insert(r.trigger);
    }
    EXPECT_EQ(states.size(), 24u);
    EXPECT_EQ(triggers.size(), 41u);
    // A state without an outgoing row would be counted here but not in the set above, so equal
    // numbers mean that every state has a way out.
    EXPECT_EQ(op.FSM.states.size(), 24u);
    // Each state's triggers are its own objects, each bound to its state and target.
    for (const auto& [type, state] : op.FSM.states)
        for (const auto& [key, trigger] : state->triggers) {
            // Sharing would not work: Trigger_Back leads to State_SelectTerrain from one state and
            // to State_WaitSelectMenu from another, so one object could not hold both targets.
            EXPECT_EQ(trigger->SelfState, state.get());
            EXPECT_EQ(trigger->TargetState->ID, state->map.At(key));
        }
    // Building the table enters no state; that is left to Start.
    EXPECT_EQ(op.FSM.CurrentState, nullptr);
    EXPECT_FALSE(op.FSM.EnableLog);
}

TEST_F(TableTest, WithoutAStateTheSwitchesDoNothing) {
    // Made before the calls, so that it catches whatever they would log.
    engine::LogCapture logs;
    op.Pause();
    op.Resume();
    op.Stop();
    EXPECT_FALSE(op.FSM.IsPause);
    EXPECT_FALSE(op.FSM.IsStop);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(TableTest, StartForgetsTheForceSwitch) {
    // All three switches are turned on first, so finding them off afterwards shows that Start
    // cleared them.
    op.isForceSwitch = true;
    Operate::Trigger_SelectRoleControllable::ForceTrigger();
    Operate::Trigger_SelectRoleUnControllable::ForceTrigger();
    op.Start<Operate::State_EnterRobotTurn>();
    EXPECT_FALSE(op.isForceSwitch);
    EXPECT_FALSE(Operate::Trigger_SelectRoleControllable::forceTrigger);
    EXPECT_FALSE(Operate::Trigger_SelectRoleUnControllable::forceTrigger);
    op.Stop();
}

// A machine stopped in a state whose handlers are registered (no exit runs) leaves them on the bus;
// the messages of the next level reach them and they do nothing.
TEST_F(TableTest, AStoppedMachinesHandlersDoNothing) {
    // GetState hands out the machine's own state object without entering it, so CurrentState is
    // still null when the first two messages are sent.
    auto* title = op.FSM.GetState<Operate::State_LevelTitleAnime>();
    auto* turn = op.FSM.GetState<Operate::State_EnterPlayerTurn>();
    auto& bus = *Feature_Message::MESSAGE;
    // Registered by hand, which puts the handlers on the bus without running the states' entry.
    bus.Register(EM_MessageID::OnLevelTitleAnimeEnd, title, &Operate::State_LevelTitleAnime::PlayOver);
    bus.Register(EM_MessageID::OnFactionTurnAnimeEnd, turn,
                 &Operate::State_EnterPlayerTurn::OnEnterPlayerTurn);
    bus.Send(EM_MessageID::OnLevelTitleAnimeEnd);
    bus.Send(EM_MessageID::OnFactionTurnAnimeEnd);
    EXPECT_FALSE(title->isPlayOver);
    EXPECT_FALSE(turn->displayOver);

    // The computer turn's entry registers its two handlers; stopped there, they stay and ignore.
    op.Start<Operate::State_EnterRobotTurn>();
    auto* robotTurn = op.FSM.GetState<Operate::State_EnterRobotTurn>();
    // Start enters the state at once, with no step of the machine needed. The rest of the case
    // relies on that entry having registered the handlers, hence the assert.
    ASSERT_EQ(op.FSM.CurrentState, robotTurn);
    op.Stop();
    // Shows that Stop left the registration in place. Without it the unchanged flags below would
    // prove nothing, since no handler would have been reached.
    EXPECT_TRUE(bus.Contains(EM_MessageID::OnFactionTurnEnd));
    // Set to true by hand so that a handler which ended the faction's turn would show by clearing
    // it.
    robotTurn->isInAIFaction = true;
    bus.Send(EM_MessageID::OnFactionTurnEnd);
    EXPECT_TRUE(robotTurn->isInAIFaction);
    // The opposite setting for the second message: a handler that acted on the end of the turn
    // animation would show by changing either flag.
    robotTurn->isInAIFaction = false;
    robotTurn->isInTurnAnime = true;
    bus.Send(EM_MessageID::OnFactionTurnAnimeEnd);
    EXPECT_FALSE(robotTurn->isInAIFaction);
    EXPECT_TRUE(robotTurn->isInTurnAnime);
}

}  // namespace
