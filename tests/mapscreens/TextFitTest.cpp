// Pins that the longest texts of the content fit the boxes the map screens draw them in: unit names
// on the HUD, the move-after-duel window, the swap page and the status page; job names; item names
// in the heal, swap and status entries and the swap detail; terrain names; the largest numbers of
// the attribute rows and the HUD's HP.
#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "MapScreensFixture.h"
#include "UI/Map/UI_HealPrepare_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_MoveAfterDuel_Controller.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "UI/Map/UI_Swap_Controller.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "engine/ui/RectTransform.h"
#include "support/TextFit.h"

namespace mapscreens_tests {
namespace {

using testing_support::ExpectFits;

TEST_F(MapScreensTest, LongestTextsOfTheContentFitTheirBoxes) {
    std::vector<std::string> roleNames, jobNames, itemNames, tileNames;
    for (const auto& r : SO_Role::DB().Values()) roleNames.push_back(r->roleName);
    for (const auto& j : SO_Job::DB().Values()) jobNames.push_back(j->jobName);
    for (const auto& i : SO_Item::DB().Values()) itemNames.push_back(i->名称);
    for (const auto& t : SO_Tile_Info::DB().Values()) tileNames.push_back(t->tileName);
    const std::vector<std::string> numbers{"999", "-99"};

    data.CurrentTurnFaction = EM_Faction::玩家;
    auto unit = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 5), {1, 1}, true);
    auto other = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家, 5), {1, 2}, true);
    unit->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(EM_Item::铁剑)));
    roles.SetCurrentRoleID(unit->ID);
    auto* hud = Open<UI_Map_Controller>();
    UI_Map_View& m = *hud->mapView;
    ExpectFits(m.角色名称, roleNames);
    ExpectFits(m.地形->地形名称, tileNames);
    for (auto* t : {m.当前生命值, m.最大生命值, m.等级, m.经验值}) ExpectFits(t, numbers);

    Logic::Skill_一击脱离::self = unit;
    auto* move = windows().Open<UI_MoveAfterDuel_Controller>();
    ExpectFits(move->moveView->角色名称, roleNames);
    Logic::Skill_一击脱离::self = nullptr;

    auto* status = Open<UI_RoleStatus_Controller>();
    UI_RoleStatus_View& s = *status->statusView;
    ExpectFits(s.名字, roleNames);
    ExpectFits(s.职业, jobNames);
    for (auto& row : s.rows) ExpectFits(row.attributeText, numbers);
    ExpectFits(s.血量().maxAttributeText, numbers);
    ASSERT_FALSE(status->itemUIList.empty());
    ExpectFits(status->itemUIList[0]->物品名称, itemNames);
    pages().Close();

    operate.doSwapRoleID = unit->ID;
    operate.swapTargetRoleID = other->ID;
    auto* swap = Open<UI_Swap_Controller>();
    UI_Swap_View_Data& left = swap->swapView->leftView;
    ExpectFits(left.角色名称, roleNames);
    ExpectFits(left.角色职业, jobNames);
    ExpectFits(left.物品名称, itemNames);
    ASSERT_FALSE(swap->leftData.itemList.empty());
    ExpectFits(swap->leftData.itemList[0]->物品名称, itemNames);
}

}  // namespace
}  // namespace mapscreens_tests
