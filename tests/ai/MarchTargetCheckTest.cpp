// Pins the content validator's march check: every unit that marches (行军 as its main or secondary
// mode) names a march target on its level's map; a 行军 unit without one, or with one off the map,
// is refused naming the level file and the field; (0, 0) named on purpose is a cell like any other,
// and a unit that does not march needs none. The campaign's own levels pass.
#include <gtest/gtest.h>

#include "DataBase/ContentValidator.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Level.h"
#include "ai/AiFixture.h"

namespace ai_tests {
namespace {

class MarchTargetCheckTest : public AiTest {};

TEST_F(MarchTargetCheckTest, AMarchingUnitNeedsATargetOnTheMap) {
    using M = EM_RobotActionType;
    DirectoryContentSource source(testing_support::ContentDir());
    auto issues = [&] { return ContentIssues(source); };
    ASSERT_EQ(issues(), std::vector<std::string>{}) << "the campaign's levels";

    const auto& level = SO_Level::DB().At(1);
    ASSERT_GE(level->newRoles.size(), 2u);
    SO_OriginRole& first = *level->newRoles[0];
    SO_OriginRole& second = *level->newRoles[1];
    const SO_OriginRole savedFirst = first, savedSecond = second;
    const std::string field0 = level->file + " newRoles[0].onlyMoveTarget: ";
    const std::string field1 = level->file + " newRoles[1].onlyMoveTarget: ";
    struct Case {
        const char* what;
        M main0, sub0;
        bool given0;
        Vector2Int target0;
        M main1;
        bool given1;
        Vector2Int target1;
        std::vector<std::string> expected;
    } cases[] = {
        {"no target", M::行军, M::冲锋, false, {}, M::无, false, {}, {field0 + "a 行军 unit (齐格菲) has no march target"}},
        {"as the secondary mode", M::警戒, M::行军, false, {}, M::无, false, {}, {field0 + "a 行军 unit (齐格菲) has no march target"}},
        {"off the map", M::行军, M::冲锋, true, {25, 3}, M::行军, true, {4, -1},
         {field0 + "the march target (25, 3) lies outside the map",
          field1 + "the march target (4, -1) lies outside the map"}},
        {"(0, 0) on purpose, the last cell", M::行军, M::冲锋, true, {0, 0}, M::行军, true, {24, 19}, {}},
        {"not marching", M::冲锋, M::冲锋, false, {}, M::固守, true, {99, 99}, {}},
    };
    for (const Case& c : cases) {
        first.mainRobotActionType = c.main0;
        first.subRobotActionType = c.sub0;
        first.onlyMoveTargetGiven = c.given0;
        first.onlyMoveTarget = c.target0;
        second.mainRobotActionType = c.main1;
        second.onlyMoveTargetGiven = c.given1;
        second.onlyMoveTarget = c.target1;
        EXPECT_EQ(issues(), c.expected) << c.what;
    }
    first = savedFirst;
    second = savedSecond;
}

}  // namespace
}  // namespace ai_tests
