// Pins a heal mode as a secondary mode: the content validator refuses it on a level's placed unit
// (naming the level file and the field, once per unit, for both heal modes and for any main mode),
// and at run time a healer whose data carries one runs 无 instead of itself.
#include <gtest/gtest.h>

#include "DataBase/ContentValidator.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Level.h"
#include "ai/AiFixture.h"

namespace ai_tests {
namespace {

class HealerSecondaryTest : public AiTest {};

TEST_F(HealerSecondaryTest, TheValidatorRefusesAHealModeAsSecondaryMode) {
    using M = EM_RobotActionType;
    const auto& level = SO_Level::DB().At(1);
    ASSERT_GE(level->newRoles.size(), 2u);
    SO_OriginRole& first = *level->newRoles[0];
    SO_OriginRole& second = *level->newRoles[1];
    const SO_OriginRole savedFirst = first, savedSecond = second;
    DirectoryContentSource source(testing_support::ContentDir());
    auto issues = [&] { return ContentIssues(source); };
    ASSERT_EQ(issues(), std::vector<std::string>{});
    first.mainRobotActionType = M::补给;
    first.subRobotActionType = M::先知;
    second.mainRobotActionType = M::警戒;
    second.subRobotActionType = M::补给;
    EXPECT_EQ(
        issues(),
        (std::vector<std::string>{
            level->file + " newRoles[0].subRobotActionType: a heal mode (先知) cannot be a secondary mode",
            level->file + " newRoles[1].subRobotActionType: a heal mode (补给) cannot be a secondary mode"}));
    first.subRobotActionType = M::冲锋;
    second.subRobotActionType = M::无;
    EXPECT_EQ(issues(), std::vector<std::string>{});
    first = savedFirst;
    second = savedSecond;
}

TEST_F(HealerSecondaryTest, AtRunTimeItCountsAsNone) {
    for (EM_RobotActionType sub : {EM_RobotActionType::补给, EM_RobotActionType::先知}) {
        SCOPED_TRACE(ToString(sub));
        auto healer = Bot("h", {10, 6}, EM_Faction::敌人, EM_RobotActionType::补给);
        healer->SubRobotActionType = sub;
        healer->HealerDistance = 5;
        engine::LogCapture log;
        ASSERT_EQ(RunTurn({healer}), 1);
        EXPECT_EQ(Lines(log, "补给 "),
                  (std::vector<std::string>{"补给 士兵: 周围没有需要治疗的同伴, 执行次要逻辑: 无"}));
        EXPECT_TRUE(healer->IsActive);  // 无 leaves it active
        roles.Clear();
    }
}

}  // namespace
}  // namespace ai_tests
