// Pins that the longest texts of the content fit the boxes the camp draws them in: every level's
// level-end text on the preparation page, unit names, levels and HP in the unit entries, item names
// in the market's shop and package entries, the largest money, job names in the class-change window
// and the terrain text of every terrain kind on the start-position panel.
#include "CampFixture.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "UI/Camp/CampPages.h"
#include "UI/Camp/UI_ClassChange_Controller.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "support/TextFit.h"

namespace camp_tests {
namespace {

class CampTextFitTest : public CampTest {};

using testing_support::ExpectFits;

TEST_F(CampTextFitTest, LongestTextsOfTheContentFitTheCampsBoxes) {
    std::vector<std::string> levelTexts, roleNames, itemNames, jobNames, terrains;
    for (const auto& r : SO_Role::DB().Values()) roleNames.push_back(r->roleName);
    for (const auto& i : SO_Item::DB().Values()) itemNames.push_back(i->名称);
    for (const auto& j : SO_Job::DB().Values()) jobNames.push_back(j->jobName);
    for (const auto& t : SO_Tile_Info::DB().Values()) terrains.push_back(CampPages::TerrainText(*t));

    Join(EM_Role::齐格菲, 20, {EM_Item::铁剑});
    auto* prepare = OpenCamp(1);
    for (const auto& level : SO_Level::DB().Values()) {
        Global::DATA->CurrentLevelID = level->id;
        levelTexts.push_back(UI_Prepare_Controller::LevelEndText(level->id));
    }
    Global::DATA->CurrentLevelID = 1;
    driver->Step(2);
    ExpectFits(prepare->view->剧情文本, levelTexts);

    prepare->view->出击选择->onClick.Invoke();
    auto* select = Page<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(select, nullptr);
    driver->Step(2);
    ExpectFits(select->roleUIList[0]->名称, roleNames);
    ExpectFits(select->roleUIList[0]->等级, {"40 | 99"});
    ExpectFits(select->roleUIList[0]->生命值, {"999"});
    select->view->关闭->onClick.Invoke();

    prepare->view->军备市集->onClick.Invoke();
    auto* market = Page<UI_Market_Controller>();
    ASSERT_NE(market, nullptr);
    driver->Step(2);
    ExpectFits(market->商店列表[0]->物品名称, itemNames);
    ExpectFits(market->背包列表[0]->物品名称, itemNames);
    ExpectFits(market->view->金钱, {"9999999"});
    market->view->关闭->onClick.Invoke();

    auto* window = Windows().Open<UI_ClassChange_Controller>(Unit(EM_Role::齐格菲));
    ASSERT_NE(window, nullptr);
    driver->Step(2);
    ExpectFits(window->view->转职前.名称, jobNames);
    ExpectFits(window->view->转职后.名称, jobNames);
    ExpectFits(window->view->数值[0], {"999"});
    window->Cancel();

    auto* positions = Global::UI->UI->Panel().Open<UI_SetOriginPosition_Controller>();
    ASSERT_NE(positions, nullptr);
    driver->Step(2);
    ExpectFits(positions->view->地形, terrains);
}

}  // namespace
}  // namespace camp_tests
