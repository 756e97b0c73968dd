// Pins the preparation page: the level-end text exactly (with and without the special note, with
// the level's new shop items or "无"), the battle clean-up (HP refilled or kept at 0, the party
// renumbered, computer units and the map gone, the camp's turn number), the story-required
// revivals naming every dead required unit joined by "、", the go and preview buttons of the last
// level's camp and the go button without the next level's map,
// a level without its record (a camp save of a level the content lost: empty blocks), the temple's
// sub-buttons (opened and closed by their animator's NeedOpen and NeedClose, hidden 0.2 s after
// the second click), the return to the main menu
// (cancel changes nothing) and that coming back from the market neither cleans up nor rewrites.
#include "CampFixture.h"
#include "Feature/Feature_Map.h"
#include "DataBase/SO_Map.h"
#include "UI/Camp/UI_MapPreview_Controller.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class PrepareTest : public CampTest {};

const char* const LEVEL_1_TEXT =
    "【第 1 关结束】\n"
    "帝国军突然越过边境, 袭击了王子齐格菲所在的村庄。\n击败占据北方堡垒的敌将维洛, 夺回边境要塞!\n\n"
    "【特殊说明】\n村庄可以恢复生命, 森林和山脉能提高闪避。\n\n"
    "【商店新品】\n铁剑、铁枪、铁斧、木弓、烈焰之术、治疗之杖、药草、伤药、记忆之书。\n\n"
    "【功能说明】\n可在军备市集中使用种子永久提升角色的基本能力值，或是在该处购买、修理武器。\n\n"
    "【商店说明】\n<color=green>卖出价格等于买入价格</color>\n<color=yellow>修理价格为买入价格的两倍</"
    "color>\n";

TEST_F(PrepareTest, TheLevelEndTextOfALevelWithItsNoteAndNewItems) {
    Join(EM_Role::齐格菲);
    auto* page = OpenCamp(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->剧情文本, LEVEL_1_TEXT);
    EXPECT_EQ(page->view->剧情文本->text, LEVEL_1_TEXT);
}

TEST_F(PrepareTest, NoSpecialNoteWithoutMarkTextAndNoneWithoutNewItems) {
    EditLevel(2).newItems.clear();
    Global::DATA->CurrentLevelID = 2;
    EXPECT_EQ(UI_Prepare_Controller::LevelEndText(2),
              "【第 2 关结束】\n越过河流, 追击撤退的帝国军。\n\n【商店新品】\n无\n\n"
              "【功能说明】\n可在军备市集中使用种子永久提升角色的基本能力值，或是在该处购买、修理武器。\n\n"
              "【商店说明】\n<color=green>卖出价格等于买入价格</"
              "color>\n<color=yellow>修理价格为买入价格的两倍</color>\n");
}

TEST_F(PrepareTest, ALevelWithoutItsRecordGetsTheTextsEmptyBlocks) {
    EXPECT_EQ(UI_Prepare_Controller::LevelEndText(9),
              "【第 9 关结束】\n\n\n【商店新品】\n无\n\n"
              "【功能说明】\n可在军备市集中使用种子永久提升角色的基本能力值，或是在该处购买、修理武器。\n\n"
              "【商店说明】\n<color=green>卖出价格等于买入价格</"
              "color>\n<color=yellow>修理价格为买入价格的两倍</color>\n");
}

TEST_F(PrepareTest, TheCleanUpRefillsTheLivingKeepsTheDeadAtZeroAndRenumbersTheParty) {
    Global::MAP->PrintMap(1);
    Global::DATA->SetTurnNumberEnterMap();
    auto hawk = Join(EM_Role::霍克, 5);
    auto claire = Join(EM_Role::克蕾儿, 3);
    auto sieg = Join(EM_Role::齐格菲, 1);
    SO_OriginRole enemy;
    enemy.id = EM_Role::维洛;
    enemy.faction = EM_Faction::敌人;
    enemy.level = 5;
    Global::ROLE->NewRole(enemy, {5, 5}, true);
    Global::ROLE->DisappearForever(hawk->ID, false);  // the party's IDs now have a gap
    claire->UpdateHp(-5, false);
    sieg->UpdateHpSpecial(0, false);
    sieg->IsDead = true;

    OpenCamp(1);
    EXPECT_TRUE(Global::DATA->IsInPrepare());
    EXPECT_FALSE(Global::DATA->HadGenerateMap);
    EXPECT_EQ(Global::ROLE->Robots().size(), 0u);
    EXPECT_EQ(claire->Hp, claire->九维生命值上限);
    EXPECT_EQ(sieg->Hp, 0);
    EXPECT_TRUE(sieg->IsDead);
    std::vector<int> ids;
    for (const auto& p : Global::ROLE->Players().Values()) ids.push_back(p->ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    for (const auto& p : Global::ROLE->Players().Values()) EXPECT_EQ(p->ViewRoot.get(), nullptr) << p->Name;
}

TEST_F(PrepareTest, DeadRequiredUnitsBlockTheWayAndAreNamedInTheListsOrder) {
    EditLevel(2).aliveRoles = {EM_Role::克蕾儿, EM_Role::蒂娃, EM_Role::齐格菲};  // 蒂娃 is not in the party
    for (EM_Role id : {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉}) {
        auto unit = Join(id);
        if (id != EM_Role::艾莉) unit->IsDead = true;
    }
    auto* page = OpenCamp(1);
    page->view->出击选择->onClick.Invoke();
    EXPECT_EQ(TipText(), "剧情需要，请先复活以下角色\n克蕾儿、齐格菲");
    EXPECT_EQ(Page<UI_Prepare_Controller>(), page);

    // Without required units the dead do not hold the party back.
    CloseTip();
    EditLevel(2).aliveRoles.clear();
    page->view->出击选择->onClick.Invoke();
    EXPECT_EQ(TipText(), "");
    EXPECT_NE(Page<UI_Prepare_RoleSelect_Controller>(), nullptr);
}

// The camp after the last level (the content's levels end at MAX_ACCESS_LEVEL): its go and map
// preview buttons answer with the tip and open no page that would read the missing level 4.
TEST_F(PrepareTest, TheLastLevelsCampAnswersGoAndPreviewWithTheMaximumLevelTip) {
    ASSERT_EQ(SO_Config::CONFIG->MAX_ACCESS_LEVEL, 3);
    ASSERT_FALSE(SO_Level::DB().contains(4));
    Join(EM_Role::齐格菲);
    auto* page = OpenCamp(3);
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* button;
        engine::Button* UI_Prepare_View::*field;
    };
    for (const Case c : {Case{"出击选择", &UI_Prepare_View::出击选择}, Case{"战场预览", &UI_Prepare_View::战场预览}}) {
        SCOPED_TRACE(c.button);
        (page->view->*c.field)->onClick.Invoke();
        driver->Step();
        EXPECT_EQ(TipText(), "不好意思, 第 4 关还没有配置完成!\n请耐心等待 Ostrel 的更新!");
        CloseTip();
        EXPECT_EQ(Page<UI_Prepare_Controller>(), page);
        EXPECT_EQ(Page<UI_Prepare_RoleSelect_Controller>(), nullptr);
        EXPECT_EQ(Page<UI_MapPreview_Controller>(), nullptr);
        EXPECT_EQ(Global::DATA->CurrentLevelID, 3);
    }
}

// A next level with its record but without its map is not entered either.
TEST_F(PrepareTest, AGoButtonWithoutTheNextLevelsMapShowsTheMaximumLevelTip) {
    Join(EM_Role::齐格菲);
    struct MapAway {
        SO_Map::Table& maps = const_cast<SO_Map::Table&>(SO_Map::DB());
        std::shared_ptr<SO_Map> map = maps.At(3);
        MapAway() { maps.Remove(3); }
        ~MapAway() { maps.Set(3, map); }
    } away;
    auto* page = OpenCamp(2);
    page->view->出击选择->onClick.Invoke();
    EXPECT_EQ(TipText(), "不好意思, 第 3 关还没有配置完成!\n请耐心等待 Ostrel 的更新!");
    EXPECT_EQ(Page<UI_Prepare_RoleSelect_Controller>(), nullptr);
}

TEST_F(PrepareTest, TheTempleButtonShowsAndHidesTheSubButtons) {
    auto* page = OpenCamp(1);
    engine::Animator* animator = page->view->templeAnimator;
    ASSERT_NE(animator, nullptr);
    engine::GameObject* revive = page->view->复活->gameObject();
    page->view->神殿->onClick.Invoke();
    EXPECT_TRUE(page->isShowSubButtons);
    EXPECT_TRUE(page->view->mask->activeSelf());
    driver->Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("展开")) << "opened by NeedOpen";
    EXPECT_LT(revive->localScale.x, 0.5f) << "the sub-button grows out";
    driver->Step(16);
    EXPECT_FLOAT_EQ(revive->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(page->view->转职->gameObject()->localScale.y, 1.0f);
    page->view->神殿->onClick.Invoke();
    driver->Step(6);  // 0.1 s: the mask still stands, the sub-buttons folding away
    EXPECT_TRUE(page->view->mask->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("合上")) << "closed by NeedClose";
    EXPECT_LT(revive->localScale.x, 1.0f);
    driver->Step(8);
    EXPECT_FALSE(page->view->mask->activeSelf());
    EXPECT_FALSE(page->isShowSubButtons);
}

TEST_F(PrepareTest, CancellingTheReturnChangesNothingAndOkEndsTheGame) {
    Join(EM_Role::齐格菲);
    auto* page = OpenCamp(1);
    page->view->返回主菜单->onClick.Invoke();
    EXPECT_EQ(Question(), "要返回 <color=red>主菜单</color> 吗？\n未保存的进度将会丢失！");
    Answer(false);
    EXPECT_EQ(Page<UI_Prepare_Controller>(), page);
    EXPECT_EQ(Global::ROLE->Players().size(), 1u);

    page->view->返回主菜单->onClick.Invoke();
    Answer(true);
    EXPECT_NE(Page<UI_Prepare_Controller>(), page);
    EXPECT_EQ(Global::ROLE->Players().size(), 0u);
}

TEST_F(PrepareTest, ComingBackFromTheMarketNeitherCleansUpNorRewrites) {
    auto sieg = Join(EM_Role::齐格菲);
    auto* page = OpenCamp(1);
    page->view->军备市集->onClick.Invoke();
    ASSERT_NE(Page<UI_Market_Controller>(), nullptr);
    sieg->UpdateHp(-3, false);
    page->view->剧情文本->setText("kept");
    Page<UI_Market_Controller>()->view->关闭->onClick.Invoke();
    EXPECT_EQ(Page<UI_Prepare_Controller>(), page);
    EXPECT_EQ(sieg->Hp, sieg->九维生命值上限 - 3);
    EXPECT_EQ(page->view->剧情文本->text, "kept");
}

}  // namespace
}  // namespace camp_tests
