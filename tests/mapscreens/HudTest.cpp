// Pins the map HUD: its seven messages (menu, terrain panel, targeting tips, unit info, button flags,
// terrain fill, the end button's label) during the player's and a computer faction's turn; the
// action buttons' flags and sounds; Button_2 by 快捷结束 and 结束确认 with the confirmation naming
// the units that can still act; the AI type tip of a computer unit; and the side the panels stand
// on for a cursor position (the HUD's 0.5 and the move-after-duel window's 0.4).
#include <stdexcept>

#include "Data/Role/Item.h"
#include "Data/Role/Robot.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_RobotAction_Type.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Save.h"
#include "MapScreensFixture.h"
#include "UI/Map/MapLooks.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace mapscreens_tests {
namespace {

using A = Feature_Data::EM_RoleAction;
using Marovane::Runtime::MapLooks::SideSwitch;

// Sends the HUD the messages the turn flow would send and presses its buttons, then reads the
// result from the widgets, the flags in operate and the recorded sounds. The fixture opens the map
// page over a single player unit that is already current, because the unit panel describes the
// current unit. Tests add units, change settings or switch the turn's faction as needed and send
// the message again to refresh the display. Parts that are switched on and off are read by Active,
// parts that fade by Look. The last test needs no page and checks the side rule as a plain
// function.
class HudTest : public MapScreensTest {
protected:
    void SetUp() override {
        MapScreensTest::SetUp();
        data.CurrentTurnFaction = EM_Faction::玩家;
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 3), {2, 2}, true);
        // The current unit is set before the page opens, so the HUD has a unit to describe from
        // the start.
        roles.SetCurrentRoleID(hero->ID);
        hud = Open<UI_Map_Controller>();
        ASSERT_NE(hud, nullptr);
        v = hud->mapView;
        ASSERT_NE(v, nullptr);
        // A missing widget stops the test here, before the body touches pointers that were not
        // bound.
        ASSERT_TRUE(v->missingWidgets().empty()) << v->missingWidgets().front();
        Sounds();
    }
    // The first flag governs the unit's info and the third 行动按钮; the remaining two cover 状态按钮 and
    // 行动菜单.
    void Send7(bool a, bool b, bool c, bool d) {
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchRoleInfoDisplayInMap, a, b, c, d);
    }
    // A null object counts as inactive. activeSelf ignores the parents, so a part inside a hidden
    // panel can still read as active.
    static bool Active(engine::GameObject* g) { return g && g->activeSelf(); }
    // Names the combination of opacity and input. A "tip" is fully visible but lets clicks through
    // to the map; "shown" also takes them. Any half-faded or mixed state is "other" and fails the
    // comparisons.
    static std::string Look(const engine::CanvasGroup* g) {
        if (g->alpha == 1 && g->interactable && g->blocksRaycasts) return "shown";
        if (g->alpha == 0 && !g->interactable && !g->blocksRaycasts) return "hidden";
        if (g->alpha == 1 && !g->interactable && !g->blocksRaycasts) return "tip";
        return "other";
    }
    // The order is awaken, attack, heal, swap; the expected lists in the tests follow it.
    std::vector<std::string> Tips() {
        return {Look(v->觉醒提示), Look(v->攻击提示), Look(v->治疗提示), Look(v->交换提示)};
    }

    std::shared_ptr<Role> hero;
    UI_Map_Controller* hud = nullptr;
    UI_Map_View* v = nullptr;
};

TEST_F(HudTest, OpeningShowsTheMenuWithNothingOfTheUnit) {
    EXPECT_EQ(Look(v->地图菜单), "shown");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"hidden", "hidden", "hidden", "hidden"}));
    for (auto* part : {v->角色信息, v->状态按钮, v->行动按钮, v->行动菜单}) EXPECT_FALSE(Active(part));
    // The label reads 存档 as long as 快捷结束 is off, and 结束 once it is on and the label is refreshed.
    EXPECT_EQ(TextOf(v->Button_2_Name), "存档");
}

TEST_F(HudTest, UnitInfoAndMenusFollowTheTurnsFaction) {
    // All turns run on the same HUD with the player's first, so the parts it switched on have to
    // be switched off again by the same messages in the computer turns.
    for (EM_Faction turn : {EM_Faction::玩家, EM_Faction::敌人, EM_Faction::友方}) {
        SCOPED_TRACE(int(turn));
        data.CurrentTurnFaction = turn;
        const bool player = turn == EM_Faction::玩家;
        // Every part is requested; during a computer faction's turn the request still leaves them
        // inactive.
        Send7(true, true, true, true);
        for (auto* part : {v->角色信息, v->状态按钮, v->行动按钮, v->行动菜单})
            EXPECT_EQ(Active(part), player);
        EXPECT_EQ(v->上一个角色->interactable, player);
        EXPECT_EQ(v->下一个角色->interactable, player);
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchMenuDisplayInMap, true);
        EXPECT_EQ(Look(v->地图菜单), player ? "shown" : "hidden");
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, true, A::Attack);
        EXPECT_EQ(Look(v->攻击提示), player ? "tip" : "hidden");
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, A::None);
        // Taking the tips away does not bring the menu back, so the next pass starts with it
        // hidden.
        EXPECT_EQ(Look(v->地图菜单), "hidden");
    }
}

TEST_F(HudTest, TheInfoPanelShowsTheCurrentUnitAndTheMenuItsActions) {
    hero->Hp = 17;
    Send7(true, true, false, true);
    EXPECT_EQ(TextOf(v->角色名称), hero->Name);
    EXPECT_EQ(TextOf(v->等级), "3");
    EXPECT_EQ(TextOf(v->经验值), std::to_string(hero->Exp));
    EXPECT_EQ(TextOf(v->当前生命值), "17");
    EXPECT_EQ(TextOf(v->最大生命值), std::to_string(hero->九维生命值上限));
    // The AI type icon belongs to computer units and stays off for a player's unit.
    EXPECT_FALSE(Active(v->机器人逻辑类型图标->gameObject()));
    EXPECT_TRUE(Active(v->状态按钮));
    // Follows from the third argument being false, while its neighbours were requested.
    EXPECT_FALSE(Active(v->行动按钮));
    // Alone on the map: nobody to attack, heal, swap with or awaken; item, wait and cancel stay.
    std::vector<bool> shown;
    // The loop order gives the positions in the expected list: the four actions that need another
    // unit come first, then item, wait and cancel.
    for (auto* b : {v->觉醒, v->攻击, v->治疗, v->交换, v->道具, v->待机, v->取消})
        shown.push_back(Active(b->gameObject()));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true, true, true}));
    hero->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(EM_Item::铁剑)));
    hero->UpdateUsableItem();
    // Attacking needs both a usable weapon and an enemy in reach: the sword was just given, and
    // (3,2) is next to the hero's (2,2).
    roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "E1"), {3, 2}, true);
    // Checks the unit's own rule first, so a failure after the next message points to the HUD.
    ASSERT_TRUE(hero->Menu_CanAttack());
    Send7(true, true, false, true);
    EXPECT_TRUE(Active(v->攻击->gameObject()));
}

TEST_F(HudTest, TargetingTipsShowOneMoreEachAndHideTogether) {
    // With None no tip appears, and the map menu is left standing.
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, true, A::None);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"hidden", "hidden", "hidden", "hidden"}));
    EXPECT_EQ(Look(v->地图菜单), "shown");
    struct Case {
        A action;
        std::vector<std::string> tips;
    };
    // The cases build on each other, as nothing is hidden between them. Heal gives the third tip,
    // Awake adds the first, Swap the fourth and Attack the second, so reordering the cases changes
    // the expected lists.
    for (const Case& c :
         {Case{A::Heal, {"hidden", "hidden", "tip", "hidden"}},
          Case{A::Awake, {"tip", "hidden", "tip", "hidden"}}, Case{A::Swap, {"tip", "hidden", "tip", "tip"}},
          Case{A::Attack, {"tip", "tip", "tip", "tip"}}}) {
        Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, true, c.action);
        EXPECT_EQ(Tips(), c.tips);
    }
    // Hiding clears all four tips, although the message names just Attack.
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, false, A::Attack);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"hidden", "hidden", "hidden", "hidden"}));
    // 9 is no known action. The exception passes through Send to the caller instead of being
    // swallowed.
    EXPECT_THROW(Feature_Message::MESSAGE->Send(EM_MessageID::SwitchSelectTipsDisplayInMap, true, A(9)),
                 std::out_of_range);
}

TEST_F(HudTest, TerrainPanelSwitchAndFill) {
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, false);
    EXPECT_FALSE(Active(v->地形属性面板.ui->gameObject()));
    Feature_Message::MESSAGE->Send(EM_MessageID::SwitchTerrainDisplayInMap, true);
    EXPECT_TRUE(Active(v->地形属性面板.ui->gameObject()));
    auto tile = std::make_shared<SO_Tile_Info>();
    // The seven values all differ, so two widgets filled from each other's fields would be
    // noticed.
    tile->tileName = "森林";
    tile->recoveryPoint = 5;
    tile->actionPoint = 2;
    tile->hitRate = -10;
    tile->evasionRate = 20;
    tile->power = 1;
    tile->defend = 3;
    Feature_Message::MESSAGE->Send(EM_MessageID::UpdateTerrainInfo, tile);
    const UI_TerrainTileInfo_View& t = *v->地形;
    // Numbers are written plainly: -10 keeps its minus, 20 gets no plus sign.
    EXPECT_EQ(
        (std::vector<std::string>{TextOf(t.地形名称), TextOf(t.生命恢复), TextOf(t.行动点), TextOf(t.命中率),
                                  TextOf(t.回避率), TextOf(t.攻击力), TextOf(t.防御力)}),
        (std::vector<std::string>{"森林", "5", "2", "-10", "20", "1", "3"}));
}

TEST_F(HudTest, ButtonsRaiseTheirFlagsAfterTheirSoundsAndMessage8ClearsThem) {
    v->soundAction = "S_Action";
    v->soundSubMenu = "S_Sub";
    v->soundCancel = "S_Cancel";
    // The pointer to member lets one loop check a different flag of operate for each button.
    struct Case {
        engine::Button* button;
        bool Feature_Operate::*flag;
        std::string sound;
    };
    const std::vector<Case> cases{{v->行动, &Feature_Operate::btnAction, "S_Action"},
                                  {v->觉醒, &Feature_Operate::btnActionMenuAwake, "S_Sub"},
                                  {v->攻击, &Feature_Operate::btnActionMenuAttack, "S_Sub"},
                                  {v->治疗, &Feature_Operate::btnActionMenuHeal, "S_Sub"},
                                  {v->交换, &Feature_Operate::btnActionMenuSwap, "S_Sub"},
                                  {v->道具, &Feature_Operate::btnActionMenuItem, "S_Sub"},
                                  {v->待机, &Feature_Operate::btnActionMenuOver, "S_Sub"},
                                  {v->取消, &Feature_Operate::btnActionMenuCancel, "S_Cancel"}};
    Send7(true, true, true, true);
    // The hero is alone, so the message leaves attack, heal, swap and awaken inactive; they are
    // switched on by hand to make every button clickable.
    for (const Case& c : cases) c.button->gameObject()->SetActive(true);
    Sounds();
    for (const Case& c : cases) {
        c.button->Click();
        EXPECT_TRUE(operate.*c.flag);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    }
    // The loop has left all eight flags raised, so this single message is tested against each of
    // them.
    Feature_Message::MESSAGE->Send(EM_MessageID::ResetActionMenuButtonFlag);
    for (const Case& c : cases) EXPECT_FALSE(operate.*c.flag);
}

TEST_F(HudTest, Button2EndsTheTurnOrSavesBySettings) {
    // The test's own object stands behind the global, so the mode and origin chosen by the button
    // can be read from it directly.
    Feature_Save save;
    Global::SAVE = &save;
    v->soundSwitch = "S_Switch";
    v->soundMapMenu = "S_MapMenu";
    // Two more units able to act: three in all.
    roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {2, 3}, true);
    roles.NewRole(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {2, 4}, true);
    // This count is the number the confirmation has to name further down.
    ASSERT_EQ(roles.CountActivePlayer(), 3);
    // A reference to the live settings: the assignments below take effect without being saved or
    // sent.
    Setting& s = setting.SetData();

    // 快捷结束 off: the save page from the map.
    s.快捷结束 = false;
    v->Button_2->Click();
    EXPECT_TRUE(Current<UI_Save_Controller>());
    EXPECT_EQ(save.operateType, Feature_Save::EM_Operate_Type::Save);
    EXPECT_TRUE(save.saveFromMap);
    EXPECT_FALSE(save.saveFromMapMenu || save.saveFromPrepare);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_MapMenu"});
    EXPECT_FALSE(operate.playerTurnOver);
    // Leaves the save page so that the following presses happen on the map again; its sounds are
    // dropped below.
    pages().Close();
    ASSERT_TRUE(Current<UI_Map_Controller>());
    Sounds();

    // The label follows the setting through message 18.
    s.快捷结束 = true;
    // Changing the setting does not touch the label by itself; the HUD rewrites it on this
    // message.
    Feature_Message::MESSAGE->Send(EM_MessageID::RefreshMenuName);
    EXPECT_EQ(TextOf(v->Button_2_Name), "结束");

    // 快捷结束 on, 结束确认 off: at once.
    s.结束确认 = false;
    v->Button_2->Click();
    EXPECT_TRUE(operate.playerTurnOver);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Switch"});

    // Both on: the question first.
    operate.playerTurnOver = false;
    s.结束确认 = true;
    v->Button_2->Click();
    auto* question = Window<UI_Message_Controller>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question->messageView->弹窗文本),
              "还有 <color=yellow>3</color> 名伙伴没有行动, 要结束回合吗?");
    EXPECT_EQ(Sounds().front(), "S_Window");
    EXPECT_FALSE(operate.playerTurnOver);
    // The end of the turn is tied to the confirmation: the flag goes up in the answer to OK, not
    // in the press of Button_2.
    question->OnClickOK();
    EXPECT_TRUE(operate.playerTurnOver);
    Global::SAVE = nullptr;
}

TEST_F(HudTest, TheConfirmationCountsNoUnitAfterTheError) {
    setting.SetData().结束确认 = true;
    hero->IsActive = false;
    ASSERT_EQ(roles.CountActivePlayer(), 0);
    bool ran = false;
    // Called directly with a callback, so the test can see whether the answer runs it without
    // involving the turn's flag.
    UI_Map_Controller::QuicklyOverturn([&ran] { ran = true; });
    // No active unit is logged as an error but does not stop the question, which then names 0.
    EXPECT_TRUE(log.Contains(UI_Map_Controller::NO_ACTIVE_ERROR));
    auto* question = Window<UI_Message_Controller>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question->messageView->弹窗文本),
              "还有 <color=yellow>0</color> 名伙伴没有行动, 要结束回合吗?");
    EXPECT_FALSE(ran);
    // Cancelling drops the callback: ran stays false.
    question->OnClickCancel();
    EXPECT_FALSE(ran);
}

TEST_F(HudTest, AComputerUnitsInfoShowsItsAiTypeWithItsTip) {
    struct Case {
        EM_RobotActionType main, sub;
        std::optional<EM_RobotActionType> shown;
    };
    // 无 as main type shows nothing, even with a sub type set. For 先知 and 补给 the sub type is shown
    // in place of the main one: 先知 with 冲锋 shows 冲锋. For 警戒 and 行军 the main type itself is shown,
    // whatever the sub type.
    for (const Case& c : {Case{EM_RobotActionType::无, EM_RobotActionType::警戒, std::nullopt},
                          Case{EM_RobotActionType::先知, EM_RobotActionType::冲锋, EM_RobotActionType::冲锋},
                          Case{EM_RobotActionType::补给, EM_RobotActionType::固守, EM_RobotActionType::固守},
                          Case{EM_RobotActionType::警戒, EM_RobotActionType::冲锋, EM_RobotActionType::警戒},
                          Case{EM_RobotActionType::行军, EM_RobotActionType::无, EM_RobotActionType::行军}}) {
        SCOPED_TRACE(int(c.main));
        SO_OriginRole o = Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "AI");
        o.mainRobotActionType = c.main;
        o.subRobotActionType = c.sub;
        auto enemy = roles.NewRole(o, {6, 6}, true);
        // The panel describes the current unit, so the enemy is made current before the message is
        // sent.
        roles.SetCurrentRoleID(enemy->ID);
        Send7(true, false, false, false);
        engine::GameObject* icon = v->机器人逻辑类型图标->gameObject();
        EXPECT_EQ(Active(icon), c.shown.has_value());
        if (c.shown) {
            v->机器人逻辑类型按钮->Click();
            auto* tip = Window<UI_Tip_Controller>();
            ASSERT_NE(tip, nullptr);
            // The expected text is put together from the shown type's name and its database
            // description, so it follows changes to the data.
            EXPECT_EQ(TextOf(tip->tipView->消息文本),
                      "该单位为 【" + EnumName(*c.shown) + "】 类型\n" +
                          (*SO_RobotAction_Type::DB().Find(*c.shown))->类型描述);
            // Closes the tip so that the next pass finds the one it opened itself.
            tip->OnClickOK();
        }
        // Removes the enemy, since the next pass places a new one on the same cell (6,6).
        roles.DisappearForever(enemy->ID, false);
    }
}

TEST(SidePanels, StandAwayFromTheCursorAndMoveOnlyWhenItCrosses) {
    struct Case {
        bool isLeft;
        float x, threshold;
        // Empty means stay, true means move to the left, false move to the right.
        std::optional<bool> move;
    };
    // The panels belong on the left when x is at or above the threshold. At 0.5 with threshold 0.5
    // a right-hand panel moves left; at 0.49 it stays. The same x of 0.45 gives left for 0.4 but
    // right for 0.5, so the threshold decides.
    for (const Case& c :
         {Case{false, 0.49f, 0.5f, std::nullopt}, Case{false, 0.5f, 0.5f, true},
          Case{true, 0.49f, 0.5f, false}, Case{true, 0.9f, 0.5f, std::nullopt}, Case{false, 0.4f, 0.4f, true},
          Case{true, 0.39f, 0.4f, false}, Case{false, 0.45f, 0.4f, true}, Case{true, 0.45f, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.isLeft << " " << c.x << " " << c.threshold);
        EXPECT_EQ(SideSwitch(c.isLeft, c.x, c.threshold), c.move);
    }
}

}  // namespace
}  // namespace mapscreens_tests
