// Pins the acting order of a computer faction's units (SortRobot through TryGetRobotsInFaction):
// healers (先知, 补给) with patients first, fewest patients first and ties in table order; then 行军,
// 冲锋, 警戒, 固守 and 无 units; healers without patients last. A healer counts itself when hurt; dead
// and inactive units and other factions' units are left out. Also the driver's least form: one unit
// a call, each ending its action, then OnFactionTurnEnd once.
#include <gtest/gtest.h>

#include "Feature/Feature_Message.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Robot.h"
#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"
#include "units/UnitsFixture.h"

namespace units_tests {
namespace {

class RobotOrderTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Global::ROBOT = &driver;
        Global::OPERATE = &op;
        Feature_Message::MESSAGE = std::make_shared<Feature_Message::Bus>();
        op.OnAdd();
        driver.OnAdd();
        data.CurrentTurnFaction = EM_Faction::敌人;
    }
    void TearDown() override {
        Global::ROBOT = nullptr;
        Global::OPERATE = nullptr;
        Feature_Message::MESSAGE.reset();
        UnitsTest::TearDown();
    }
    std::shared_ptr<Role> Add(const std::string& sign, EM_RobotActionType mode, Vector2Int cell, bool hurt,
                              int healerDistance = 0, EM_Faction faction = EM_Faction::敌人) {
        SO_OriginRole o = Soldier(EM_Role::蒂娃, faction, sign);
        o.mainRobotActionType = mode;
        o.healerDistance = healerDistance;
        auto unit = roles.NewRole(o, cell, true);
        if (hurt) unit->Hp = unit->九维生命值上限 - 1;
        return unit;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> signs;
        for (const auto& r : driver.robots) signs.push_back(r->SoldierSign);
        return signs;
    }

    Feature_Robot driver;
    Feature_Operate op;
};

TEST_F(RobotOrderTest, HealersByPatientsThenModesThenIdleHealers) {
    using M = EM_RobotActionType;
    Add("C", M::无, {20, 17}, false);
    Add("H4", M::先知, {17, 10}, true, 1);
    Add("P2", M::固守, {10, 6}, true);
    Add("H1", M::补给, {2, 6}, false, 1);
    Add("H3", M::补给, {22, 2}, false, 1);
    Add("E", M::警戒, {17, 11}, true);
    Add("P1", M::冲锋, {3, 6}, true);
    Add("H2", M::先知, {9, 6}, false, 2);
    Add("P3", M::行军, {9, 7}, true);
    Add("dead", M::警戒, {19, 14}, true)->IsDead = true;
    Add("done", M::行军, {19, 16}, false)->IsActive = false;
    Add("ally", M::先知, {20, 16}, false, 9, EM_Faction::友方);

    auto* state = op.FSM.GetState<Operate::State_EnterRobotTurn>();
    ASSERT_TRUE(state->TryGetRobotsInFaction());
    EXPECT_EQ(Order(), (std::vector<std::string>{"H1", "H4", "H2", "P3", "P1", "E", "P2", "C", "H3"}));
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& h : state->healRobots) counts.push_back({h.healer->SoldierSign, h.healCount});
    EXPECT_EQ(counts, (std::vector<std::pair<std::string, int>>{{"H4", 2}, {"H1", 1}, {"H3", 0}, {"H2", 2}}));

    data.CurrentTurnFaction = EM_Faction::中立;
    EXPECT_FALSE(state->TryGetRobotsInFaction());
    EXPECT_TRUE(driver.robots.empty());
}

TEST_F(RobotOrderTest, TheDriverTakesOneUnitACallThenEndsTheFaction) {
    auto a = Add("A", EM_RobotActionType::固守, {10, 6}, false);
    auto b = Add("B", EM_RobotActionType::固守, {12, 5}, false);
    auto c = Add("C", EM_RobotActionType::固守, {14, 7}, false);
    int ends = 0;
    Feature_Message::MESSAGE->Register(EM_MessageID::OnFactionTurnEnd, Ostrel::Utility::MessageAction<>::Bind(
                                                                           this, "count", [&] { ++ends; }));
    auto* state = op.FSM.GetState<Operate::State_EnterRobotTurn>();
    ASSERT_TRUE(state->TryGetRobotsInFaction());
    b->IsDead = true;  // killed before its slot came: skipped
    driver.UpdateRobot();
    EXPECT_FALSE(a->IsActive);
    EXPECT_EQ(roles.CurrentRoleID, a->ID);
    driver.UpdateRobot();
    EXPECT_EQ(roles.CurrentRoleID, a->ID);
    driver.UpdateRobot();
    EXPECT_FALSE(c->IsActive);
    EXPECT_EQ(ends, 0);
    driver.UpdateRobot();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(driver.robotIndex, 0);
}

}  // namespace
}  // namespace units_tests
