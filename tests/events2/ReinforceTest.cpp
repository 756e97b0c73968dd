// Pins the reinforcement, party and retreat actions on level 1's map: the authored cells placed one
// by one in list order, each after the camera has reached it and at least 0.1 s after the one
// before (a character named beside a list of two changes nothing); the single-unit forms beside a
// character, on the last loser's and the last killer's cell, a held cell giving way to the first
// usable one of the ring order, a held cell with nothing usable in the nine rings giving way to the
// nearest usable cell further out, and with nothing usable on the whole map leaving the unit out
// (logged) rather than putting it on the held cell; a form without units placing nobody; a benched party member
// brought back instead of a copy; a computer reinforcement joining the acting list only during its
// own faction's turn and acting in it; party additions off the map without a view; the retreat's
// variants by their first flag.
#include <gtest/gtest.h>

#include "Data/Role/Item.h"
#include "DataBase/SO_Map.h"
#include "engine/core/LogSink.h"
#include "GameEvent/Action/Action_AddPlayer.h"
#include "GameEvent/Action/Action_Reinforce.h"
#include "GameEvent/Action/Action_Retreat.h"
#include "events2/EventsFixture.h"

namespace events2_tests {
namespace {

class ReinforceTest : public EventsTest {
protected:
    static SO_OriginRole Trooper(const std::string& name, EM_Faction faction = EM_Faction::敌人,
                                 EM_RobotActionType mode = EM_RobotActionType::无) {
        SO_OriginRole o = Soldier(EM_Role::蒂娃, faction, "援兵_" + name);
        o.soldierName = name;
        o.mainRobotActionType = mode;
        return o;
    }
};

TEST_F(ReinforceTest, TheAuthoredCellsOneByOneEachAfterItsCameraMoveATenthApart) {
    Hero(EM_Role::齐格菲, {20, 9});
    auto record = std::make_shared<SO_Action_Reinforce>();
    record->nearTargetRole = EM_Role::齐格菲;  // needs a list of exactly one
    record->originRoleList = {Placement(Trooper("a"), {{15, 8}, {16, 8}, {17, 8}}),
                              Placement(Trooper("b"), {{15, 9}, {16, 9}, {17, 9}})};
    struct Seen {
        std::string unit;
        double time;
        bool cameraThere;
    };
    std::vector<Seen> seen;
    size_t known = roles.Robots().size();
    Run(record, [&] {
        const auto robots = roles.Robots().Values();
        for (; known < robots.size(); ++known) {
            const auto& r = robots[known];
            seen.push_back({r->Name + RobotHelper::Cell(r->CellPosCurrent), engine::CurrentScaledTime(),
                            camera.forceMoveOver && camera.forceEndPos == CameraTargetOf(r->CellPosCurrent)});
        }
    });
    std::vector<std::string> order;
    for (const auto& s : seen) order.push_back(s.unit);
    EXPECT_EQ(order, (std::vector<std::string>{"a(15, 8)", "a(16, 8)", "a(17, 8)", "b(15, 9)", "b(16, 9)",
                                               "b(17, 9)"}));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].cameraThere) << seen[i].unit;
        if (i > 0) {
            EXPECT_GE(seen[i].time - seen[i - 1].time, 0.1 - 1e-9) << seen[i].unit;
        }
    }
}

TEST_F(ReinforceTest, TheSingleUnitFormsAndTheFreeCellFallback) {
    struct Case {
        const char* name;
        EM_Role nearTargetRole;
        bool atLastDead, atLastKiller;
        std::vector<Vector2Int> authored;
        std::vector<std::string> placed;
    };
    const std::vector<Case> cases = {
        // Beside the hero on (16, 8): his cell is held, the first usable cell of ring 1 is taken.
        {"near", EM_Role::齐格菲, true, false, {{2, 2}}, {"r(15, 8)"}},
        // A character nobody has falls through to the loser's cell.
        {"near unknown", EM_Role::克蕾儿, true, false, {{2, 2}}, {"r(18, 8)"}},
        {"killer", EM_Role::无, false, true, {{2, 2}}, {"r(19, 8)"}},
        // (14, 8) is held; its first ring neighbour (13, 8) is river, impassable on foot.
        {"held cell", EM_Role::无, false, false, {{14, 8}, {21, 9}}, {"r(14, 7)", "r(21, 9)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roles.Clear();
        Hero(EM_Role::齐格菲, {16, 8});
        Bot("blocker", {14, 8});
        data.LastDeadRoleInfo.deadPosition = {18, 8};
        data.LastDeadRoleKillerInfo.deadPosition = {19, 8};
        auto record = std::make_shared<SO_Action_Reinforce>();
        record->nearTargetRole = c.nearTargetRole;
        record->atLastDeadPosition = c.atLastDead;
        record->atLastKillerPosition = c.atLastKiller;
        record->originRoleList = {Placement(Trooper("r"), c.authored)};
        const size_t before = roles.Robots().size();
        Run(record);
        std::vector<std::string> placed;
        const auto robots = roles.Robots().Values();
        for (size_t i = before; i < robots.size(); ++i)
            placed.push_back(robots[i]->Name + RobotHelper::Cell(robots[i]->CellPosCurrent));
        EXPECT_EQ(placed, c.placed);
    }
}

TEST_F(ReinforceTest, BeyondTheNineRingsFurtherOutAndWithoutAnyFreeCellNobody) {
    // Every cell within nine steps of the corner (0, 0) is held.
    const Vector2Int size = SO_Map::DB().At(1)->size;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (x + y <= 9) Bot("blocker", {x, y});
    const size_t blockers = roles.Robots().size();
    // The first usable cell of the nearest ring beyond the nine that has one, in the ring order.
    const SO_Job& job = *SO_Role::DB().At(EM_Role::蒂娃)->jobBefore;
    Vector2Int expected;
    int ring = 10;
    while (ring < size.x + size.y && !events.TryGetNewPositionAtDistance({0, 0}, job, expected, ring)) ++ring;
    ASSERT_LT(ring, size.x + size.y);
    auto record = std::make_shared<SO_Action_Reinforce>();
    record->originRoleList = {Placement(Trooper("r"), {{0, 0}})};
    Run(record);
    auto robots = roles.Robots().Values();
    ASSERT_EQ(robots.size(), blockers + 1);
    EXPECT_EQ(RobotHelper::Cell(robots.back()->CellPosCurrent), RobotHelper::Cell(expected));
    EXPECT_EQ(RobotHelper::Cell(expected), "(0, 10)");

    // A unit whose job can stand nowhere: left out, with its line, and the held cell keeps one unit.
    roles.Clear();
    Bot("blocker", {0, 0});
    auto asset = SO_Role::DB().At(EM_Role::蒂娃);
    const auto jobBefore = asset->jobBefore;
    auto nowhere = std::make_shared<SO_Job>(*jobBefore);
    nowhere->moveStep = -1;  // dearer than every terrain
    asset->jobBefore = nowhere;
    engine::LogCapture log;
    Run(record);
    asset->jobBefore = jobBefore;
    EXPECT_EQ(roles.Robots().size(), 1u);
    EXPECT_TRUE(log.Contains("错误! 地图上没有援兵 r 可以站立的空闲位置, 该援兵未能登场! 目标位置: (0, 0)"));
}

TEST_F(ReinforceTest, AFormWithoutUnitsPlacesNobody) {
    for (bool atLastDead : {false, true}) {
        auto record = std::make_shared<SO_Action_Reinforce>();
        record->atLastDeadPosition = atLastDead;
        engine::LogCapture log;
        Run(record);
        EXPECT_TRUE(roles.Robots().empty());
        EXPECT_TRUE(log.Contains("错误! 援兵事件没有配置角色!"));
    }
}

TEST_F(ReinforceTest, APlayerReinforcementBringsBackTheBenchedMember) {
    auto claire = Hero(EM_Role::克蕾儿, {2, 2});
    roles.DisappearFromMap(claire->ID);
    ASSERT_FALSE(claire->IsGoMap);
    claire->IsActive = false;
    auto record = std::make_shared<SO_Action_Reinforce>();
    record->originRoleList = {Placement(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {{16, 8}})};
    Run(record);
    ASSERT_EQ(roles.Players().size(), 1u);
    EXPECT_TRUE(claire->IsGoMap);
    EXPECT_TRUE(claire->IsActive);
    EXPECT_EQ(Units(), (std::vector<std::string>{"克蕾儿@(16, 8)"}));
    // Now that she is on the map, the same record makes a second unit of the character.
    record->originRoleList.front()->positions = {{17, 8}};
    Run(record);
    EXPECT_EQ(Units(), (std::vector<std::string>{"克蕾儿@(16, 8)", "克蕾儿@(17, 8)"}));
}

TEST_F(ReinforceTest, AComputerReinforcementActsInItsOwnFactionsTurnOnly) {
    for (EM_Faction turn : {EM_Faction::敌人, EM_Faction::玩家, EM_Faction::友方}) {
        SCOPED_TRACE(EnumName(turn));
        roles.Clear();
        data.CurrentTurnFaction = turn;
        auto first = Bot("first", {20, 9}, EM_Faction::敌人, EM_RobotActionType::警戒);
        driver.robots = {first};
        driver.robotIndex = 0;
        auto record = std::make_shared<SO_Action_Reinforce>();
        record->originRoleList = {
            Placement(Trooper("late", EM_Faction::敌人, EM_RobotActionType::警戒), {{16, 8}})};
        Run(record);
        auto late = std::dynamic_pointer_cast<Robot>(roles.Robots().Values().back());
        ASSERT_EQ(late->Name, "late");
        const bool ownTurn = turn == EM_Faction::敌人;
        EXPECT_EQ(driver.robots.size(), ownTurn ? 2u : 1u);
        if (!ownTurn) continue;
        EXPECT_EQ(driver.robots.back(), late);
        // The rest of the faction's turn: both units act.
        const int before = turnEnds;
        for (int frames = 0; turnEnds == before && frames < 4000; ++frames) {
            driver.UpdateRobot();
            Frame();
        }
        EXPECT_FALSE(first->IsActive);
        EXPECT_FALSE(late->IsActive);
    }
}

TEST_F(ReinforceTest, PartyAdditionsJoinOffTheMapWithoutAView) {
    auto record = std::make_shared<SO_Action_AddPlayer>();
    record->roles = {Placement(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {{3, 3}, {4, 4}}),
                     Placement(Origin(EM_Role::雷文, EM_Faction::敌人), {{5, 5}}),
                     Placement(Origin(EM_Role::霍克, EM_Faction::玩家), {{6, 6}})};
    engine::LogCapture log;
    auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
    EXPECT_TRUE(task.IsDone());  // no camera, no wait
    EXPECT_EQ(Units(), (std::vector<std::string>{"克蕾儿-", "克蕾儿-", "霍克-"}));
    for (const auto& [id, p] : roles.Players()) EXPECT_FALSE(p->IsGoMap);
    EXPECT_TRUE(roles.Robots().empty());
    EXPECT_TRUE(log.Contains("错误, 非玩家阵营的人不允许加入玩家队伍! 请检查配置!"));
}

TEST_F(ReinforceTest, RetreatByItsFirstFlag) {
    struct Case {
        const char* name;
        std::function<void(SO_Action_Retreat&)> set;
        std::vector<std::string> left;
        size_t warehouse;
    };
    const std::vector<Case> cases = {
        {"dead soldiers first",
         [](SO_Action_Retreat& r) {
             r.isDeadSoliderOfPlayer = true;
             r.isAll = true;
             r.faction = EM_Faction::玩家;
         },
         {"齐格菲@(16, 8)", "克蕾儿-", "士兵-", "士兵@(18, 8)", "e1@(20, 8)", "e2@(21, 8)", "ally@(22, 8)"},
         0},
        {"every player unit",
         [](SO_Action_Retreat& r) { r.isAll = true, r.faction = EM_Faction::玩家; },
         {"齐格菲-", "克蕾儿-", "士兵-", "士兵-", "e1@(20, 8)", "e2@(21, 8)", "ally@(22, 8)"},
         0},
        {"a faction, for good",
         [](SO_Action_Retreat& r) {
             r.isAll = true, r.faction = EM_Faction::敌人, r.disappearForever = true;
         },
         {"齐格菲@(16, 8)", "克蕾儿-", "士兵@(17, 8)", "士兵@(18, 8)", "ally@(22, 8)"},
         0},
        {"soldiers by sign",
         [](SO_Action_Retreat& r) { r.isAll = true, r.faction = EM_Faction::无, r.soldierSign = "e"; },
         {"齐格菲@(16, 8)", "克蕾儿-", "士兵@(17, 8)", "士兵@(18, 8)", "e1-", "e2-", "ally@(22, 8)"},
         0},
        {"characters, their packages kept",
         [](SO_Action_Retreat& r) {
             r.roles = {EM_Role::无, EM_Role::齐格菲};
             r.disappearForever = true;
             r.recycleItem = true;
         },
         {"克蕾儿-", "士兵@(17, 8)", "士兵@(18, 8)", "e1@(20, 8)", "e2@(21, 8)", "ally@(22, 8)"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roles.Clear();
        data.WareHouse.clear();
        auto hero = Hero(EM_Role::齐格菲, {16, 8});
        hero->AddItem(std::make_shared<Item>(SO_Item::DB().At(EM_Item::铁剑)));
        roles.DisappearFromMap(Hero(EM_Role::克蕾儿, {2, 2})->ID);
        auto dead = roles.NewRole(Soldier(EM_Role::蒂娃, EM_Faction::玩家, "p"), {17, 8}, true);
        dead->UpdateHpSpecial(0, false);
        roles.NewRole(Soldier(EM_Role::蒂娃, EM_Faction::玩家, "p"), {18, 8}, true);
        for (auto [name, x, faction] :
             {std::tuple{"e1", 20, EM_Faction::敌人}, std::tuple{"e2", 21, EM_Faction::敌人},
              std::tuple{"ally", 22, EM_Faction::友方}}) {
            SO_OriginRole o = Soldier(EM_Role::蒂娃, faction, name);
            o.soldierName = name;
            roles.NewRole(o, {x, 8}, true);
        }
        auto record = std::make_shared<SO_Action_Retreat>();
        c.set(*record);
        auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
        EXPECT_TRUE(task.IsDone());
        EXPECT_EQ(Units(), c.left);
        EXPECT_EQ(data.WareHouse.size(), c.warehouse);
    }
}

}  // namespace
}  // namespace events2_tests
