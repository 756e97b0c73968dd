// Pins the way from a won level through the camp into the next: level 1 played from a new game,
// the camp entered as the level's end enters it (the map page closed without return, the
// preparation page opened over what lies below), an item sold and one bought in the market, units
// selected, two of them swapped on the start cells, and level 2 begun with the party on its cells.
#include "CampFixture.h"
#include "Feature/Feature_Input.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Market_Views.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class CampFlowTest : public CampTest {};

TEST_F(CampFlowTest, FromLevelOneThroughTheCampIntoLevelTwo) {
    AllowLevel2();
    NewGameToPlayerTurn();
    // The level's end: the map page goes without return and the camp opens.
    Global::OPERATE->Stop();
    Global::UI->UI->Panel().CloseNotReturn();
    auto* prepare = Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(Global::ROLE->Robots().size(), 0u);
    const size_t party = Global::ROLE->Players().size();
    ASSERT_GE(party, 5u);

    // The market: 齐格菲 sells his 伤药 (full: its price) and 伤药's worth buys a 药草.
    prepare->view->军备市集->onClick.Invoke();
    auto* market = Page<UI_Market_Controller>();
    ASSERT_NE(market, nullptr);
    const int money = Global::DATA->Money;
    auto sieg = Unit(EM_Role::齐格菲);
    ASSERT_EQ(market->selectRoleID, Global::ROLE->Players().Values().front()->ID);
    for (auto* entry : market->角色列表)
        if (entry->roleID == sieg->ID) entry->角色选中按钮->onClick.Invoke();
    UI_Market_Item_View* potion = nullptr;
    for (auto* entry : market->背包列表)
        if (entry->物品名称->text == "伤药") potion = entry;
    ASSERT_NE(potion, nullptr);
    potion->售卖武器按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要卖 <color=yellow>伤药</color> 吗？\n售价: 400");
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, money + 400);
    UI_Market_Item_View* herb = nullptr;
    for (auto* entry : market->商店列表)
        if (entry->物品名称->text == "药草") herb = entry;
    ASSERT_NE(herb, nullptr);
    herb->物品按钮->onClick.Invoke();
    herb->物品按钮->onClick.Invoke();
    EXPECT_EQ(Question(), "要购买 <color=red>药草</color> (200) 吗？");
    Answer(true);
    EXPECT_EQ(Global::DATA->Money, money + 200);
    ASSERT_EQ(Global::DATA->WareHouse.size(), 1u);
    EXPECT_EQ(Global::DATA->WareHouse[0]->database->名称, "药草");
    market->view->关闭->onClick.Invoke();

    // The unit selection: all that fit, then level 2.
    prepare->view->出击选择->onClick.Invoke();
    auto* select = Page<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(select, nullptr);
    select->view->全选->onClick.Invoke();
    const int chosen = std::stoi(select->view->已选人数->text);
    EXPECT_EQ(chosen, int(std::min<size_t>(party, SO_Level::DB().At(2)->positions.size())));
    select->view->出击->onClick.Invoke();
    ASSERT_TRUE(driver->StepUntil([this] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 120)
                    .satisfied);
    auto* positions = Page<UI_SetOriginPosition_Controller>();
    const auto& cells = SO_Level::DB().At(2)->positions;
    std::shared_ptr<Role> first, second;
    ASSERT_TRUE(Global::ROLE->HadRole(cells[0], first));
    ASSERT_TRUE(Global::ROLE->HadRole(cells[1], second));

    // Two clicks on start cells swap their units.
    for (Vector2Int cell : {cells[0], cells[1]}) {
        auto& input = *Global::INPUT;
        input.IsClickPlayerMoveRange = false;
        input.IsRangeTile(cell);
        std::shared_ptr<Role> role;
        input.IsClickRole = Global::ROLE->HadRole(cell, role);
        Global::ROLE->SetClickRoleID(role->ID);
        positions->OnUpdate();
    }
    Global::INPUT->IsClickPlayerMoveRange = Global::INPUT->IsClickRole = false;
    EXPECT_EQ(first->CellPosCurrent, cells[1]);
    EXPECT_EQ(second->CellPosCurrent, cells[0]);

    positions->view->出击->onClick.Invoke();
    StepToState("State_SelectTerrain", 900);
    EXPECT_EQ(Global::DATA->CurrentLevelID, 2);
    EXPECT_NE(Hud(), nullptr);
    int onMap = 0;
    for (const auto& p : Global::ROLE->Players().Values()) onMap += p->IsGoMap;
    EXPECT_EQ(onMap, chosen);
    EXPECT_EQ(first->CellPosCurrent, cells[1]);
}

}  // namespace
}  // namespace camp_tests
