// Plays the player's first turn of level 1 through the real HUD with scripted taps on the map and
// presses of the screens' own buttons: the map menu pauses and resumes the turn; 齐格菲 is
// selected, his status page opened and closed, moved and sent to attack an enemy placed beside him
// through the duel preparation page; 艾莉 moves beside the wounded 霍克 and heals him with her staff;
// 克蕾儿 moves beside 里奥 and hands him her 药草; 里奥, wounded, uses it; the turn is ended from
// Button_2 after the confirmation naming the one unit left.
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Map.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Setting.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Map/UI_HealPrepare_Controller.h"
#include "UI/Map/UI_MapMenu_Controller.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "UI/Map/UI_Swap_Controller.h"
#include "UI/Map/UI_UseItemPrepare_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/FlowFixture.h"

namespace flow_tests {
namespace {

class MapFlowTest : public FlowTest {
protected:
    std::shared_ptr<Role> Unit(EM_Role id) { return Global::ROLE->GetByEnumID(id); }
    UI_Map_View& View() { return *Hud()->mapView; }
    // Selects the unit by a tap, then taps the cell it moves to and waits for the action menu.
    void SelectAndMove(const std::shared_ptr<Role>& unit, Vector2Int to) {
        TapCell(unit->CellPosCurrent);
        StepToState("State_SelectRoleControllable", 10);
        ASSERT_EQ(Global::ROLE->CurrentRoleID, unit->ID);
        driver->Step(2);
        ASSERT_TRUE(Global::MAP->tilemapRange->GetTile({to.x, to.y, 0})) << "not in range";
        TapCell(to);
        StepToState("State_WaitSelectMenu", 600);
        ASSERT_EQ(unit->CellPosCurrent, to);
        ASSERT_NE(Hud(), nullptr);
        ASSERT_TRUE(Hud()->actionMenuShown);
    }
    void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name();
        ASSERT_TRUE(b->IsInteractable()) << b->gameObject()->name();
        b->Click();
    }
    // A cell of the map without a unit, near the corner.
    Vector2Int EmptyCell() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                std::shared_ptr<Role> there;
                if (!Global::ROLE->HadRole({x, y}, there)) return {x, y};
            }
        ADD_FAILURE() << "no empty cell";
        return {};
    }
    Vector2Int FreeRangeCell() {
        const auto& size = Global::MAP->currentMap->size;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) {
                std::shared_ptr<Role> there;
                if (Global::MAP->tilemapRange->GetTile({x, y, 0}) && !Global::ROLE->HadRole({x, y}, there) &&
                    Vector2Int{x, y} != Vector2Int{2, 1} && Vector2Int{x, y} != Vector2Int{4, 2})
                    return {x, y};
            }
        ADD_FAILURE() << "no free cell in the range";
        return {};
    }
};

TEST_F(MapFlowTest, OnePlayerTurnThroughTheHud) {
    NewGameToPlayerTurn();
    auto hero = Unit(EM_Role::齐格菲), elly = Unit(EM_Role::艾莉), hawk = Unit(EM_Role::霍克);
    auto claire = Unit(EM_Role::克蕾儿), leo = Unit(EM_Role::里奥);
    for (const auto& u : {hero, elly, hawk, claire, leo}) ASSERT_NE(u, nullptr);
    auto& setting = Global::SETTING->SetData();
    setting.自动结束 = false;

    // The map menu stands the turn still while open.
    Press(View().Button_1);
    ASSERT_NE(Page<UI_MapMenu_Controller>(), nullptr);
    EXPECT_TRUE(Global::OPERATE->FSM.IsPause);
    Press(Page<UI_MapMenu_Controller>()->menuView->关闭);
    EXPECT_NE(Hud(), nullptr);
    EXPECT_FALSE(Global::OPERATE->FSM.IsPause);

    // Select the hero; his status page and back.
    TapCell(hero->CellPosCurrent);
    StepToState("State_SelectRoleControllable", 10);
    EXPECT_EQ(View().角色名称->text, hero->Name);
    Press(View().状态);
    auto* status = Page<UI_RoleStatus_Controller>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusView->名字->text, hero->Name);
    EXPECT_TRUE(Global::OPERATE->FSM.IsPause);
    Press(status->statusView->关闭);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_FALSE(Global::OPERATE->FSM.IsPause);
    driver->Step(2);

    // An enemy placed beside the cell he moves to; he moves and attacks it through the preparation page.
    const Vector2Int target = FreeRangeCell();
    const Vector2Int beside = PutEnemyBeside(target);
    ASSERT_GE(beside.x, 0) << "no enemy unit";
    TapCell(target);
    StepToState("State_WaitSelectMenu", 600);
    Press(View().攻击);
    StepToState("State_ClickDuelButton", 5);
    TapCell(beside);
    StepToState("State_DuelPrepare", 5);
    auto* prepare = Page<UI_DuelPrepare_Controller>();
    ASSERT_NE(prepare, nullptr);
    prepare->OnClickStart();  // the duel page plays the duel; its end closes both pages and sets duelOver
    StepToStateThroughWindows("State_SelectRoleUncontrollable", 3000);
    EXPECT_FALSE(hero->IsActive);

    // 艾莉 heals the wounded 霍克 with her staff.
    hawk->Hp -= 5;
    const int hawkHp = hawk->Hp;
    driver->Step(2);
    SelectAndMove(elly, {2, 1});
    Press(View().治疗);
    StepToState("State_ClickHealButton", 5);
    TapCell(hawk->CellPosCurrent);
    StepToState("State_HealPrepare", 10);
    auto* heal = Page<UI_HealPrepare_Controller>();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->currentUsableHealWeapons.size(), 1u);
    Press(heal->healView->确定);
    StepToStateThroughWindows("State_SelectRoleUncontrollable", 900);
    EXPECT_GT(hawk->Hp, hawkHp);
    EXPECT_FALSE(elly->IsActive);

    // 克蕾儿 hands 里奥 her 药草.
    driver->Step(2);
    SelectAndMove(claire, {4, 2});
    Press(View().交换);
    StepToState("State_ClickSwapButton", 5);
    TapCell(leo->CellPosCurrent);
    StepToState("State_Swap", 10);
    auto* swap = Page<UI_Swap_Controller>();
    ASSERT_NE(swap, nullptr);
    int herb = -1;
    for (int i = 0; i < int(swap->leftData.package.size()); ++i)
        if (swap->leftData.package[i]->database->id == EM_Item::药草) herb = i;
    ASSERT_GE(herb, 0);
    for (int click = 0; click < 2; ++click) Press(swap->leftData.itemList.at(herb)->物品按钮);
    Press(swap->swapView->关闭);
    StepToState("State_SelectRoleUncontrollable", 60);
    EXPECT_FALSE(claire->IsActive);
    ASSERT_EQ(leo->Items().back()->database->id, EM_Item::药草);

    // 里奥, wounded, uses it.
    leo->Hp -= 5;
    const int leoHp = leo->Hp;
    driver->Step(2);
    TapCell(leo->CellPosCurrent);
    StepToState("State_SelectRoleControllable", 10);
    Press(View().行动);
    StepToState("State_WaitSelectMenu", 10);
    Press(View().道具);
    auto r = driver->StepUntil([&] { return Page<UI_UseItemPrepare_Controller>() != nullptr; }, 30);
    ASSERT_TRUE(r.satisfied) << State();
    auto* use = Page<UI_UseItemPrepare_Controller>();
    ASSERT_EQ(use->itemUIList().size(), 1u);
    EXPECT_EQ(use->itemUIList()[0]->物品名称->text, "药草");
    Press(use->healView->确定);
    StepToStateThroughWindows("State_SelectRoleUncontrollable", 900);
    EXPECT_GT(leo->Hp, leoHp);
    EXPECT_FALSE(leo->IsActive);

    // Back to the map (a tap on an empty cell), then the end of the turn from Button_2, after the
    // question naming 霍克.
    driver->Step(2);
    TapCell(EmptyCell());
    StepToState("State_SelectTerrain", 10);
    setting.快捷结束 = true;
    setting.结束确认 = true;
    Feature_Message::MESSAGE->Send(EM_MessageID::RefreshMenuName);
    EXPECT_EQ(View().Button_2_Name->text, "结束");
    Press(View().Button_2);
    UI_Message_Controller* question = nullptr;
    for (const auto& kv : Global::UI->UI->Window().uiPool())
        if (kv.second.isOpen)
            if (auto* q = dynamic_cast<UI_Message_Controller*>(kv.second.window.get())) question = q;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->messageView->弹窗文本->text,
              "还有 <color=yellow>1</color> 名伙伴没有行动, 要结束回合吗?");
    question->OnClickOK();
    StepToState("State_EnterRobotTurn", 10);
}

}  // namespace
}  // namespace flow_tests
