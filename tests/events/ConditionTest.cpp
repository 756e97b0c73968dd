// Pins each condition kind on a table of cases over a small scene: the hero and 克蕾儿 deployed, 艾莉
// benched, two enemy soldiers of one sign (one dead) and the boss 维洛; each kind read from its JSON
// record, judged by its registered handler; a record of another kind is false for every handler.
#include <gtest/gtest.h>

#include "GameEvent/SO_GameEvent.h"
#include "events/EventsFixture.h"

namespace events_tests {
namespace {

// Judges event conditions against one fixed scene, on turn 3 of the enemy faction. A test hands a
// JSON condition to Holds, which loads it as the sole condition of event 1, takes the record back
// from the event table and passes it to the handler registered for its kind. Table does this for a
// list of JSON texts with their expected answers. Units, turn and duel outlast a reload of the
// events, so a test may change them between calls and the next Holds sees the change.
class ConditionTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true);
        claire = roles.NewRole(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {5, 5}, true);
        ellie = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {1, 1}, false);
        s1 = roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "level1_剑士"), {9, 6}, true);
        s2 = roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "level1_剑士"), {12, 5}, true);
        boss = roles.NewRole(Origin(EM_Role::维洛, EM_Faction::敌人), {21, 17}, true);
        s2->IsDead = true;
        // Ellie is both dead and benched, so the CustomRoleState rows would change their answers
        // if benched units were counted.
        ellie->IsDead = true;
        data.CurrentTurnNumber = 3;
        data.CurrentTurnFaction = EM_Faction::敌人;
    }
    // The condition of the JSON record, judged by its registered handler.
    bool Holds(const std::string& condition) {
        Load(R"([{"id": 1, "level": 1, "gameEventConditions": [)" + condition + "]}]");
        auto record = events.gameEvents.At(1)->database->gameEventConditions[0];
        return events.gameEventTriggers.At(record->ConditionType())->IsTrigger(record);
    }
    void Table(const std::vector<std::pair<std::string, bool>>& cases) {
        for (const auto& [json, expected] : cases) EXPECT_EQ(Holds(json), expected) << json;
    }
    std::shared_ptr<Role> hero, claire, ellie, s1, s2, boss;
};

TEST_F(ConditionTest, CustomTurn) {
    // Left-out fields set no limit, nor does a negative turn number: -5 passes on turn 3. Faction
    // 玩家 fails because the enemy is on turn.
    Table({{R"({"kind": "CustomTurn"})", true},
           {R"({"kind": "CustomTurn", "turnNumber": 3})", true},
           {R"({"kind": "CustomTurn", "turnNumber": 2})", false},
           {R"({"kind": "CustomTurn", "faction": "敌人", "turnNumber": 3})", true},
           {R"({"kind": "CustomTurn", "faction": "玩家"})", false},
           {R"({"kind": "CustomTurn", "faction": "敌人", "turnNumber": -5})", true}});
}

TEST_F(ConditionTest, CustomPosition) {
    roles.SetCurrentRoleID(claire->ID);
    // Ranges include both ends: the hero's x of 2 lies in [2, 2]. Range and cell must both fit, so
    // yRange [3, 4] fails although the target cell [2, 2] is his. The last two rows name units the
    // scene lacks.
    Table(
        {{R"({"kind": "CustomPosition", "isCurrentRole": true, "targetPosition": [[5, 5]]})", true},
         {R"({"kind": "CustomPosition", "isCurrentRole": true, "targetPosition": [[5, 4], [1, 1]]})", false},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "左右分割": true, "xRange": [2, 2]})", true},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "左右分割": true, "xRange": [3, 9]})", false},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "上下分割": true, "yRange": [0, 2],
               "targetPosition": [[2, 2]]})",
          true},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "上下分割": true, "yRange": [3, 4],
               "targetPosition": [[2, 2]]})",
          false},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "faction": "敌人"})", false},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "notTargetRole": "齐格菲"})", false},
         {R"({"kind": "CustomPosition", "customRole": "齐格菲", "targetRole": "齐格菲"})", true},
         {R"({"kind": "CustomPosition", "customSoldier": "剑士", "targetPosition": [[9, 6]]})", true},
         {R"({"kind": "CustomPosition", "customRole": "霍克"})", false},
         {R"({"kind": "CustomPosition", "customSoldier": "海贼"})", false}});
    roles.SetCurrentRoleID(Global::MIN);
    EXPECT_FALSE(Holds(R"({"kind": "CustomPosition", "isCurrentRole": true})"));
}

TEST_F(ConditionTest, CustomRoleState) {
    // With isAll a group passes unless one of its units differs from the wanted state, so the
    // empty groups 友方 and 海贼 are true. Benched units are left out, hence 玩家 counts as alive
    // despite Ellie. Without isAll a missing soldier gives false, and the dead s2 does not spoil
    // the answer for 剑士 while s1 lives.
    Table({{R"({"kind": "CustomRoleState", "isAll": true, "allFaction": "友方", "isDead": true})", true},
           {R"({"kind": "CustomRoleState", "isAll": true, "allFaction": "敌人", "isDead": true})", false},
           {R"({"kind": "CustomRoleState", "isAll": true, "allFaction": "玩家"})", true},
           {R"({"kind": "CustomRoleState", "isAll": true, "allSoldierSign": "剑士", "isDead": true})", false},
           {R"({"kind": "CustomRoleState", "isAll": true, "allSoldierSign": "海贼", "isDead": true})", true},
           {R"({"kind": "CustomRoleState", "isAll": true})", false},
           {R"({"kind": "CustomRoleState", "soldierSign": "剑士"})", true},
           {R"({"kind": "CustomRoleState", "soldierSign": "海贼"})", false},
           {R"({"kind": "CustomRoleState", "role": ["维洛"], "isDead": true})", false},
           {R"({"kind": "CustomRoleState", "role": ["维洛"]})", true},
           {R"({"kind": "CustomRoleState", "role": ["维洛", "齐格菲"], "isDead": false})", true},
           {R"({"kind": "CustomRoleState", "role": ["艾莉"], "isDead": true})", false},
           {R"({"kind": "CustomRoleState"})", false}});
    // The hero still lives, so the list passes on the boss alone: one name in the wanted state is
    // enough.
    boss->IsDead = true;
    EXPECT_TRUE(Holds(R"({"kind": "CustomRoleState", "role": ["齐格菲", "维洛"], "isDead": true})"));
}

TEST_F(ConditionTest, CustomRoleAtDuel) {
    duel.challenger = hero;
    duel.acceptor = s1;
    duel.distance = 1;
    // Distance 1 is melee and not remote; with both flags set, one fitting is enough. The same
    // goes for the sides: 剑 fits the acceptor but not the challenger. In the last row the acceptor
    // is an enemy soldier, so the faction alone carries the condition.
    Table(
        {{R"({"kind": "CustomRoleAtDuel"})", true},
         {R"({"kind": "CustomRoleAtDuel", "isMelee": true})", true},
         {R"({"kind": "CustomRoleAtDuel", "isRemote": true})", false},
         {R"({"kind": "CustomRoleAtDuel", "isMelee": true, "isRemote": true})", true},
         {R"({"kind": "CustomRoleAtDuel", "isCanCounter": true})", false},
         {R"({"kind": "CustomRoleAtDuel", "isChallenger": true, "role": "齐格菲"})", true},
         {R"({"kind": "CustomRoleAtDuel", "isAcceptor": true, "role": "齐格菲"})", false},
         {R"({"kind": "CustomRoleAtDuel", "isChallenger": true, "isAcceptor": true, "soldierSign": "剑"})",
          true},
         {R"({"kind": "CustomRoleAtDuel", "isChallenger": true, "soldierSign": ""})", false},
         {R"({"kind": "CustomRoleAtDuel", "isAcceptor": true, "faction": "敌人", "role": "齐格菲"})", true}});
    duel.distance = 2;
    EXPECT_TRUE(Holds(R"({"kind": "CustomRoleAtDuel", "isRemote": true})"));
}

TEST_F(ConditionTest, RoleLessCount) {
    // The limit is inclusive: s1 and the boss make 2 living enemies, so 2 passes and 1 fails. The
    // players are also 2, without Ellie. In the last row the count fits, but turn 4 is not the
    // current turn 3.
    Table({{R"({"kind": "RoleLessCount", "faction": "敌人", "roleCount": 2})", true},
           {R"({"kind": "RoleLessCount", "faction": "敌人", "roleCount": 1})", false},
           {R"({"kind": "RoleLessCount", "faction": "玩家", "roleCount": 2})", true},
           {R"({"kind": "RoleLessCount", "faction": "玩家", "roleCount": 1})", false},
           {R"({"kind": "RoleLessCount", "faction": "友方", "roleCount": 0})", true},
           {R"({"kind": "RoleLessCount", "faction": "友方", "roleCount": 0, "turnNumber": 4})", false}});
}

TEST_F(ConditionTest, DeadRoleState) {
    EXPECT_TRUE(Holds(R"({"kind": "DeadRoleState"})"));
    data.LastDeadRoleInfo = {false, EM_Role::Soldier_剑士, EM_Faction::敌人, true, "level1_剑士", {12, 5}};
    data.LastDeadRoleKillerInfo = {true, EM_Role::齐格菲, EM_Faction::玩家, false, "", {11, 5}};
    // Without checkKiller the fields are compared with the dead soldier, with it to his killer.
    // The two differ in isPlayer and isSoldier, so reading the wrong one fails rows.
    Table({{R"({"kind": "DeadRoleState", "isSoldier": true, "soldierSign": "剑士"})", true},
           {R"({"kind": "DeadRoleState", "isPlayer": true})", false},
           {R"({"kind": "DeadRoleState", "roleID": "维洛"})", false},
           {R"({"kind": "DeadRoleState", "faction": "敌人"})", true},
           {R"({"kind": "DeadRoleState", "checkKiller": true, "isPlayer": true, "roleID": "齐格菲"})", true},
           {R"({"kind": "DeadRoleState", "checkKiller": true, "isSoldier": true})", false}});
}

TEST_F(ConditionTest, LevelEventState) {
    auto holds = [&](const std::string& fields, int count) {
        // Event 1 carries the condition and event 7 is the one it looks up. The extra fields
        // follow the 7 directly, so they must start with a comma.
        Load(R"([{"id": 1, "level": 1, "gameEventConditions": [{"kind": "LevelEventState", "eventID": 7)" +
             fields + R"(}]}, {"id": 7, "level": 1}])");
        // Set after Load, which builds the table anew with counts at 0.
        events.gameEvents.At(7)->handleCount = count;
        auto record = events.gameEvents.At(1)->database->gameEventConditions[0];
        return events.gameEventTriggers.At(record->ConditionType())->IsTrigger(record);
    };
    struct Case {
        const char* fields;
        int count;
        bool holds;
    };
    // handlerCount asks for equality; maximum and minimum are strict, so count 2 fails a maximum
    // of 2 and count 0 a minimum of 0. No limit at all gives false. In the last row equality is
    // enough, though 1 is not below the maximum of 1.
    const Case cases[] = {
        {R"(, "handlerCount": 0)", 0, true},
        {R"(, "handlerCount": 0)", 1, false},
        {R"(, "maxHandlerCount": 2)", 1, true},
        {R"(, "maxHandlerCount": 2)", 2, false},
        {R"(, "minHandlerCount": 0)", 1, true},
        {R"(, "minHandlerCount": 0)", 0, false},
        {"", 0, false},
        {R"(, "handlerCount": 1, "maxHandlerCount": 1)", 1, true},
    };
    for (const Case& c : cases) EXPECT_EQ(holds(c.fields, c.count), c.holds) << c.fields << " " << c.count;
    // An event the level lacks is not taken for one with count 0, which would satisfy handlerCount
    // 0.
    EXPECT_FALSE(Holds(R"({"kind": "LevelEventState", "eventID": 99, "handlerCount": 0})"));
}

TEST_F(ConditionTest, DuelRoleState) {
    EXPECT_FALSE(Holds(R"({"kind": "DuelRoleState"})"));
    duel.challenger = hero;
    duel.acceptor = s1;
    // In the second and fourth rows no single fighter fits both fields: the hero is no enemy and
    // the soldier no player, yet the condition holds.
    Table({{R"({"kind": "DuelRoleState"})", true},
           {R"({"kind": "DuelRoleState", "roleID": "齐格菲", "faction": "敌人"})", true},
           {R"({"kind": "DuelRoleState", "roleID": "维洛"})", false},
           {R"({"kind": "DuelRoleState", "soldierSign": "level1", "faction": "玩家"})", true},
           {R"({"kind": "DuelRoleState", "soldierSign": "海贼"})", false}});
}

TEST_F(ConditionTest, EveryHandlerRefusesARecordOfAnotherKindAndNull) {
    Load(R"([{"id": 1, "level": 1, "gameEventConditions": [{"kind": "CustomTurn"}]}])");
    auto turn = events.gameEvents.At(1)->database->gameEventConditions[0];
    // Registering another kind fails here until the number is raised.
    ASSERT_EQ(events.gameEventTriggers.size(), 8u);
    for (const auto& [kind, handler] : events.gameEventTriggers) {
        EXPECT_FALSE(handler->IsTrigger(nullptr)) << EnumName(kind);
        // The CustomTurn handler is left out because the bare record is of its own kind and holds.
        if (kind != EM_GameEvent_ConditionType::CustomTurn)
            EXPECT_FALSE(handler->IsTrigger(turn)) << EnumName(kind);
    }
}

}  // namespace
}  // namespace events_tests
