// Pins the way from a won level through the camp into the next: level 1 played from a new game and
// won through its events (维洛's death on the map runs the victory event: the banner, the tips, the
// level's money and rewards, the map page closed and the preparation page opened), an item sold and one
// bought in the market, units selected, two of them swapped on the start cells, and level 2 begun with the
// party on its cells. The death that ends the level does not touch 维洛 again once the end removed him.
#include "CampFixture.h"
#include "Feature/Feature_Event.h"
#include "Feature/Feature_Input.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Market_Views.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "engine/core/LogSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class CampFlowTest : public CampTest {
protected:
    // Steps until the preparation page is current, closing each tip as a player does.
    bool StepToCamp(int budget) {
        return driver
            ->StepUntil(
                [this] {
                    if (IsOpen<UI_Tip_Controller>()) Windows().Preload<UI_Tip_Controller>()->OnClickOK();
                    if (IsOpen<UI_Reward_Controller>())
                        Windows().Preload<UI_Reward_Controller>()->OnClickOK();
                    return Page<UI_Prepare_Controller>() != nullptr && !IsOpen<UI_LoadingBar_Controller>();
                },
                budget)
            .satisfied;
    }
};

TEST_F(CampFlowTest, FromLevelOneThroughTheCampIntoLevelTwo) {
    AllowLevel2();
    NewGameToPlayerTurn();
    // 维洛 falls: level 1's victory event runs at his death on the map.
    auto vero = Unit(EM_Role::维洛);
    ASSERT_NE(vero, nullptr);
    vero->UpdateHpSpecial(0, false);
    vero->IsDead = true;
    auto& dead = Global::DATA->LastDeadRoleInfo;
    dead.roleID = EM_Role::维洛;
    dead.faction = EM_Faction::敌人;
    dead.deadPosition = vero->CellPosCurrent;
    const int before = Global::DATA->Money;
    engine::LogCapture log;
    vero->DeadAnimeOnMap(3, 0.5f).Forget();
    vero.reset();
    ASSERT_TRUE(StepToCamp(1800));
    driver->Step(120);  // the death's own end, after the camp opened
    // The level's end took 维洛 away with the other computer units; his death's end leaves him be.
    EXPECT_FALSE(log.Contains("的 Role!")) << "a lookup of a unit already removed";
    EXPECT_FALSE(log.Contains("角色为 Null"));
    auto* prepare = Page<UI_Prepare_Controller>();
    ASSERT_NE(prepare, nullptr);
    EXPECT_TRUE(Global::DATA->GameClear);
    EXPECT_EQ(Global::DATA->Money, before + 500);
    EXPECT_EQ(Global::UI->UI->Panel().uiStack().size(), 1u);  // the map page went without return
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
