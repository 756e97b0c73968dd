// Pins the unit status page: the growth rates times 100 rounded halves to even, in yellow, the mode
// kept across openings; the HP row's current value beside its maximum; a computer unit's drops
// highlighting one package entry each in package order; aptitude slots beyond the job's weapon
// kinds blanked; paging through the faction on the map by run-time ID, wrapping, and staying when
// no other unit is there; the item detail closed by a tap outside any button.
#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Role.h"
#include "MapScreensFixture.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Map/UI_RoleStatus_Controller.h"
#include "UI/View/UI_Details_Item_View.h"
#include "UI/View/UI_RoleStatus_Item_View.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/ui/UiImage.h"

namespace mapscreens_tests {
namespace {

// The page shows the registry's current unit, so SetUp places the hero, gives him an item and
// makes him current before any page opens. A test that wants another unit changes the current ID
// before calling OpenPage.
class StatusPageTest : public MapScreensTest {
protected:
    void SetUp() override {
        MapScreensTest::SetUp();
        data.CurrentTurnFaction = EM_Faction::玩家;
        data.CurrentTurnNumber = 1;  // in a level
        hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家, 3), {4, 4}, true);
        // The sword guarantees at least one package entry, which the item detail test clicks.
        hero->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(EM_Item::铁剑)));
        roles.SetCurrentRoleID(hero->ID);
        Open<UI_Map_Controller>();
    }
    UI_RoleStatus_Controller* OpenPage() {
        auto* page = Open<UI_RoleStatus_Controller>();
        EXPECT_NE(page, nullptr);
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A failure
        // here therefore does not stop the calling test.
        if (page)
            EXPECT_TRUE(page->statusView->missingWidgets().empty())
                << page->statusView->missingWidgets().front();
        return page;
    }
    std::shared_ptr<Role> hero;
};

TEST(GrowPercent, RoundsHalvesToEven) {
    struct Case {
        float rate;
        int shown;
    };
    // Eighths are exact in binary, so they give true ties: 0.125 makes 12.5 and goes to 12, 0.375
    // makes 37.5 and goes to 38, 0.625 makes 62.5 and goes to 62. Rounding halves up would give 13
    // and 63. 0.055f lies slightly below 0.055, so its product reaches 5.5, and then 6, only when
    // it is rounded to float; in double it would give 5.
    for (const Case& c : {Case{0.45f, 45}, Case{0.125f, 12}, Case{0.375f, 38}, Case{0.625f, 62},
                          Case{0.0f, 0}, Case{1.0f, 100}, Case{0.055f, 6}, Case{0.005f, 0}}) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(UI_RoleStatus_Controller::GrowPercent(c.rate), c.shown);
    }
}

TEST_F(StatusPageTest, AttributesThenGrowthRatesKeptAcrossOpenings) {
    hero->Hp = 7;
    auto* page = OpenPage();
    UI_RoleStatus_View& v = *page->statusView;
    EXPECT_EQ(TextOf(v.名字), hero->Name);
    EXPECT_EQ(TextOf(v.等级), "3");
    EXPECT_EQ(TextOf(v.移动), std::to_string(hero->Job->moveStep));
    // The HP row has two texts, the current value from Hp and the maximum from the unit's
    // attribute.
    EXPECT_EQ(TextOf(v.血量().attributeText), "7");
    EXPECT_EQ(TextOf(v.血量().maxAttributeText), std::to_string(hero->九维生命值上限));
    EXPECT_EQ(TextOf(v.rows[2].attributeText), std::to_string(hero->九维力量));
    EXPECT_TRUE(v.血量().attributeObject->activeSelf());
    EXPECT_FALSE(v.血量().growObject->activeSelf());

    // Switching changes which object of a row is active. The row index stays the same in both
    // modes: row 2 shows strength and then its growth rate, row 0 is HP.
    page->OnButtonClick_SwitchGrow();
    const SO_GrowType& g = hero->Database->growType;
    EXPECT_EQ(TextOf(v.rows[2].growText),
              std::to_string(UI_RoleStatus_Controller::GrowPercent(g.力量成长率)));
    EXPECT_EQ(TextOf(v.rows[0].growText),
              std::to_string(UI_RoleStatus_Controller::GrowPercent(g.血量成长率)));
    EXPECT_EQ(v.rows[8].growText->color, engine::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_FALSE(v.血量().attributeObject->activeSelf());
    EXPECT_TRUE(v.血量().growObject->activeSelf());
    pages().Close();
    // The returned pointer is ignored and the old page and v are read on, so the test relies on
    // the reopened page being the same controller and view.
    OpenPage();
    EXPECT_TRUE(page->showGrow);
    EXPECT_TRUE(v.血量().growObject->activeSelf());
}

TEST_F(StatusPageTest, AComputerUnitsDropsHighlightOneEntryEach) {
    SO_OriginRole o = Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "D");
    auto enemy = roles.NewRole(o, {6, 6}, true);
    enemy->ResetItemIDInPackage({});
    // The same item stands first and last with another between, so a match by item ID alone would
    // highlight two entries.
    for (EM_Item id : {EM_Item::伤药, EM_Item::力量种子, EM_Item::伤药})
        enemy->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(id)));
    // One drop uses up one matching entry, the first in package order: entry 0 turns bold and
    // yellow, while entry 2, the same item, stays plain and white.
    enemy->Drops = {Reward{*SO_Item::DB().Find(EM_Item::伤药), 1}};
    roles.SetCurrentRoleID(enemy->ID);
    auto* page = OpenPage();
    std::vector<std::pair<std::string, bool>> shown;
    for (auto* e : page->itemUIList) shown.push_back({TextOf(e->物品名称), e->物品名称->bold});
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                         {"伤药", true}, {"力量种子", false}, {"伤药", false}}));
    EXPECT_EQ(page->itemUIList[0]->物品名称->color, engine::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(page->itemUIList[2]->物品名称->color, engine::Color::white());
}

TEST_F(StatusPageTest, AptitudeSlotsBeyondTheJobsKindsAreBlank) {
    auto* page = OpenPage();
    const auto& kinds = hero->Job->weaponList;
    const auto& slots = page->statusView->武器适应性;
    // Slot i belongs to entry i of the job's weapon list, so slots from kinds.size() on must have
    // no sprite.
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        if (i >= kinds.size()) EXPECT_FALSE(slots[i]->sprite);
    }
}

TEST_F(StatusPageTest, PagingWrapsThroughTheFactionByIdAndStaysWhenAlone) {
    auto* page = OpenPage();
    page->OnButtonClick_NextRole();
    EXPECT_EQ(page->currentRole, hero);  // alone
    // These units join while the page is open, so paging has to look the faction up at the press,
    // not keep a list from the opening.
    auto second = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {4, 5}, true);
    auto third = roles.NewRole(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {4, 6}, true);
    second->IsActive = false;  // inactive units count too
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        page->OnButtonClick_NextRole();
        seen.push_back(page->currentRole->ID);
    }
    // Starting from the hero, three presses visit the second and third unit and wrap back to him,
    // in rising ID order.
    EXPECT_EQ(seen, (std::vector<int>{second->ID, third->ID, hero->ID}));
    // Going back from the hero, who has the lowest ID, wraps to the highest one, the third unit.
    page->OnButtonClick_PreviousRole();
    EXPECT_EQ(page->currentRole, third);
    EXPECT_EQ(TextOf(page->statusView->名字), third->Name);
    EXPECT_EQ(roles.CurrentRoleID, hero->ID);  // the registry's unit is not changed
}

TEST_F(StatusPageTest, ATapOutsideAnyButtonClosesTheItemDetail) {
    auto* page = OpenPage();
    page->statusView->soundCloseDetail = "S_Detail";
    ASSERT_FALSE(page->itemUIList.empty());
    page->itemUIList[0]->物品按钮->Click();
    engine::GameObject* detail = page->statusView->itemDetails->详细物品信息;
    ASSERT_TRUE(detail->activeSelf());
    // Drops the sounds of opening the detail, so the last check sees the closing sound alone.
    Sounds();
    // The tap is faked through the static input state that OnUpdate reads. The flag must be
    // cleared again afterwards, since static state outlives the test and later updates would see
    // another tap.
    Ostrel::Utility::MobileInputUtil::isClickBegin = true;
    Ostrel::Utility::MobileInputUtil::currentPosition = {-100000, -100000};  // over nothing
    page->OnUpdate();
    Ostrel::Utility::MobileInputUtil::isClickBegin = false;
    EXPECT_FALSE(detail->activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"S_Detail"});
}

}  // namespace
}  // namespace mapscreens_tests
