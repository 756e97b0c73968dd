// Pins the faction, AI and scripted-duel actions: soldiers of a sign remade in the target faction
// under new run-time IDs in lookup order with the last one current, a unit already of that faction
// left as it is, an empty sign changing nobody; the AI change's field rules by the new main mode
// (无 changing nothing, an unknown mode failing after the modes are set) reaching every computer
// unit of the character; and the scripted duel's units and weapon: player units searched before
// computer units by character and faction, the weapon in range of highest priority, and no duel
// with a fallen acceptor.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "GameEvent/Action/Action_ChangeAI.h"
#include "GameEvent/Action/Action_ChangeFaction.h"
#include "GameEvent/Action/Action_Duel.h"
#include "events2/EventsFixture.h"

namespace events2_tests {
namespace {

class FactionTest : public EventsTest {};

TEST_F(FactionTest, SoldiersTakeTheFactionUnderNewIDsTheLastOneCurrent) {
    auto a = Bot("turn_a", {15, 8});
    auto b = Bot("turn_b", {16, 8});
    auto ally = Bot("turn_c", {17, 8}, EM_Faction::友方);
    auto other = Bot("stay", {18, 8});
    const std::vector<int> oldIDs = {a->ID, b->ID, ally->ID};
    roles.SetCurrentRoleID(other->ID);
    auto record = std::make_shared<SO_Action_ChangeFaction>();
    record->isSoldier = true;
    record->soldierSign = "turn";
    record->roleID = EM_Role::蒂娃;  // not used with isSoldier
    record->changeFactionData.targetFaction = EM_Faction::友方;
    record->changeFactionData.mainRobotActionType = EM_RobotActionType::冲锋;
    Run(record);
    std::vector<std::string> now;
    for (const auto& [id, r] : roles.Robots())
        now.push_back(r->SoldierSign + " " + EnumName(r->Faction) + " " + EnumName(r->MainRobotActionType));
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, (std::vector<std::string>{"stay 敌人 无", "turn_a 友方 冲锋", "turn_b 友方 冲锋",
                                             "turn_c 友方 无"}));
    EXPECT_EQ(roles.GetSoldierBySign("turn_c"), ally);  // the one already allied is untouched
    EXPECT_EQ(roles.GetSoldierBySign("stay"), other);
    auto madeB = roles.GetSoldierBySign("turn_b");
    EXPECT_EQ(roles.CurrentRoleID, madeB->ID);
    for (int id : oldIDs) {
        if (id != ally->ID) {
            EXPECT_NE(roles.GetSoldierBySign("turn_a")->ID, id);
        }
    }
    EXPECT_NE(madeB->ID, b->ID);
    EXPECT_EQ(madeB->CellPosCurrent, (Vector2Int{16, 8}));

    // An empty sign changes nobody.
    const auto before = roles.Robots().Keys();
    record->soldierSign = "";
    record->changeFactionData.targetFaction = EM_Faction::中立;
    Run(record);
    EXPECT_EQ(roles.Robots().Keys(), before);
}

TEST_F(FactionTest, TheAIChangesFieldsByItsNewMainMode) {
    using M = EM_RobotActionType;
    struct Case {
        M main;
        // main, sub, lock, healer distance, move target, auto duel, auto change
        std::string after;
    };
    const std::vector<Case> cases = {
        {M::无, "无 无 无 5 (1, 1) 0 0"},         {M::冲锋, "冲锋 固守 霍克 5 (1, 1) 0 0"},
        {M::警戒, "警戒 固守 霍克 5 (1, 1) 0 0"}, {M::先知, "先知 固守 霍克 9 (1, 1) 0 0"},
        {M::补给, "补给 固守 霍克 9 (1, 1) 0 0"}, {M::行军, "行军 固守 霍克 5 (7, 7) 1 0"},
        {M::固守, "固守 固守 霍克 5 (1, 1) 0 1"},
    };
    auto text = [](const Robot& r) {
        return EnumName(r.MainRobotActionType) + " " + EnumName(r.SubRobotActionType) + " " +
               EnumName(r.LockTarget) + " " + std::to_string(r.HealerDistance) + " " +
               RobotHelper::Cell(r.OnlyMoveTarget) + " " + std::to_string(r.OnlyMoveAutoDuel) + " " +
               std::to_string(r.AutoChangeMode);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.main));
        roles.Clear();
        std::vector<std::shared_ptr<Robot>> units = {Bot("x", {15, 8}), Bot("y", {16, 8}, EM_Faction::友方)};
        for (auto& u : units) u->HealerDistance = 5, u->OnlyMoveTarget = {1, 1};
        auto record = std::make_shared<SO_Action_ChangeAI>();
        record->robotID = EM_Role::蒂娃;
        record->mainActionType = c.main;
        record->subActionType = M::固守;
        record->lockTarget = EM_Role::霍克;
        record->healerDistance = 9;
        record->targetPosition = {7, 7};
        record->onlyMoveAutoDuel = true;
        record->autoChangeMode = true;
        Run(record);
        for (auto& u : units) EXPECT_EQ(text(*u), c.after) << u->SoldierSign;
    }
    roles.Clear();
    auto unit = Bot("x", {15, 8});
    auto record = std::make_shared<SO_Action_ChangeAI>();
    record->soldierSign = "";  // every computer soldier
    record->mainActionType = static_cast<M>(7);
    record->subActionType = M::冲锋;
    auto task = events.gameEventActions.At(record->ActionType())->Handler(record);
    EXPECT_THROW(task.Result(), std::out_of_range);
    EXPECT_EQ(static_cast<int>(unit->MainRobotActionType), 7);
    EXPECT_EQ(unit->SubRobotActionType, M::冲锋);
}

TEST_F(FactionTest, TheScriptedDuelPicksItsUnitsAndTheWeaponInRange) {
    // A player unit of the character in another faction is passed over for the computer one.
    auto playerDiva = Hero(EM_Role::蒂娃, {2, 2});
    Give(*playerDiva, Arm(9, 90, 0, 1, 1, 1));
    auto challenger = Bot("c", {15, 8}, EM_Faction::友方);
    auto shortBow = Arm(5, 90, 0, 1, 1, 1);
    auto longBow = Arm(5, 90, 0, 1, 2, 3);
    Give(*challenger, shortBow);
    Give(*challenger, longBow);
    auto acceptor = Bot("target", {17, 8});
    auto record = std::make_shared<SO_Action_Duel>();
    record->challenger = EM_Role::蒂娃;
    record->challengerFaction = EM_Faction::友方;
    record->acceptor = EM_Role::蒂娃;
    record->acceptorFaction = EM_Faction::敌人;
    record->acceptorSoldierSign = "target";
    EXPECT_EQ(Logic_Action_Duel::GetChallenger(*record), challenger);
    EXPECT_EQ(Logic_Action_Duel::GetAcceptor(*record), acceptor);
    record->acceptorSoldierSign = "targ";  // the sign must be equal, not contained
    EXPECT_EQ(Logic_Action_Duel::GetAcceptor(*record), nullptr);
    record->acceptorSoldierSign = "target";

    // A fallen acceptor: the notice, no duel.
    acceptor->UpdateHpSpecial(0, false);
    engine::LogCapture log;
    Run(record);
    EXPECT_EQ(duelsPlayed, 0);
    EXPECT_TRUE(log.Contains("决斗无法进行! 士兵 或 士兵 不在地图上或已阵亡!"));

    acceptor->UpdateHpMax(false);
    Run(record);
    EXPECT_EQ(duelsPlayed, 1);
    EXPECT_EQ(duel.challenger, challenger);
    EXPECT_EQ(challenger->DuelWeapon, longBow);
}

}  // namespace
}  // namespace events2_tests
