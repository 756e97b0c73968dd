// Pins the turn driver: the seven modes registered in order under their mode values, one unit
// started per call once the previous one is done, dead units skipped, OnFactionTurnEnd once after
// the last; a mode whose logic fails is logged, its unit ended and the driver goes on; a unit of the
// turn's list that left the registry meanwhile (a faction change remakes it under a new ID) is
// skipped without a lookup, even when a new unit has taken its freed ID.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Feature/Robot/ActionMode/NoneMode.h"
#include "ai/AiFixture.h"
#include "engine/async/Waits.h"

namespace ai_tests {
namespace {

class DriverTest : public AiTest {};

TEST_F(DriverTest, SevenModesInOrder) {
    std::vector<EM_RobotActionType> keys;
    for (const auto& [type, mode] : driver.robotActions) {
        keys.push_back(type);
        EXPECT_EQ(mode->ActionType(), type);
    }
    using M = EM_RobotActionType;
    EXPECT_EQ(keys, (std::vector<M>{M::无, M::警戒, M::冲锋, M::先知, M::补给, M::行军, M::固守}));
    EXPECT_THROW(driver.RegisterLogic<NoneMode>(), std::invalid_argument);
}

class FailingMode : public RobotAction {
public:
    EM_RobotActionType ActionType() const override { return EM_RobotActionType::警戒; }
    engine::Task<void> RobotLogic() override {
        co_await engine::NextFrame();
        throw std::runtime_error("坏了");
    }
};

TEST_F(DriverTest, AFailingModeEndsItsUnitAndTheTurnGoesOn) {
    driver.robotActions.Set(EM_RobotActionType::警戒, std::make_shared<FailingMode>());
    auto a = Bot("a", {10, 6}, EM_Faction::敌人, EM_RobotActionType::警戒);
    auto dead = Bot("dead", {12, 6}, EM_Faction::敌人, EM_RobotActionType::警戒);
    dead->IsDead = true;
    auto idle = Bot("idle", {14, 6}, EM_Faction::敌人, EM_RobotActionType::无);
    engine::LogCapture log;
    EXPECT_EQ(RunTurn({a, dead, idle}), 1);
    EXPECT_FALSE(a->IsActive);
    EXPECT_TRUE(idle->IsActive);  // 无 never ends its unit
    EXPECT_FALSE(driver.isRunningAI);
    EXPECT_EQ(driver.robotIndex, 0);
    EXPECT_EQ(driver.currentRobot, idle);
    EXPECT_TRUE(log.Contains("警戒 士兵: 行动逻辑出错, 结束行动: 坏了"));
}

TEST_F(DriverTest, AUnitRemovedDuringTheTurnIsSkippedWithoutALookup) {
    driver.robotActions.Set(EM_RobotActionType::警戒, std::make_shared<FailingMode>());
    auto gone = Bot("gone", {10, 6}, EM_Faction::敌人, EM_RobotActionType::警戒);
    auto quiet = Bot("quiet", {14, 6}, EM_Faction::敌人, EM_RobotActionType::无);
    roles.DisappearForever(gone->ID, false);
    {
        engine::LogCapture log;
        EXPECT_EQ(RunTurn({gone, quiet}), 1);
        EXPECT_FALSE(log.Contains("未找到 ID")) << "the removed unit looked up";
        EXPECT_FALSE(log.Contains("行动逻辑出错")) << "the removed unit's mode ran";
    }
    // A unit made since took the freed ID: it is not driven in the removed unit's place.
    auto newcomer = Bot("new", {12, 6}, EM_Faction::敌人, EM_RobotActionType::无);
    ASSERT_EQ(newcomer->ID, gone->ID);
    engine::LogCapture log;
    EXPECT_EQ(RunTurn({gone, quiet}), 1);
    EXPECT_FALSE(log.Contains("行动逻辑出错")) << "the removed unit's mode ran for the newcomer";
    EXPECT_TRUE(newcomer->IsActive);
}

}  // namespace
}  // namespace ai_tests
