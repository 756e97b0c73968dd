// Pins the map preview: the next level's map and units on opening (one unit per cell of a placement,
// the player-faction ones recorded), nothing of them left after each close (twice in a row), a tap on
// a unit showing its info with current and maximum HP and a tap on terrain hiding it, and the next
// button stepping to another unit of the faction without leaving a force flag of the turn flow set.
#include "CampFixture.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Operate/Trigger_Clicks.h"
#include "UI/Camp/UI_MapPreview_Controller.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace camp_tests {
namespace {

class MapPreviewTest : public CampTest {
protected:
    UI_MapPreview_Controller* Open(UI_Prepare_Controller& prepare) {
        prepare.view->战场预览->onClick.Invoke();
        auto* page = Page<UI_MapPreview_Controller>();
        if (!page) return nullptr;
        EXPECT_TRUE(driver->StepUntil([page] { return page->ready; }, 120).satisfied);
        return page;
    }
    void Click(UI_MapPreview_Controller& page, Vector2Int cell) {
        auto& input = *Global::INPUT;
        std::shared_ptr<Role> role;
        input.IsClickRole = Global::ROLE->HadRole(cell, role);
        if (role) Global::ROLE->SetClickRoleID(role->ID);
        input.IsClick = true;
        page.OnUpdate();
        input.IsClick = input.IsClickRole = false;
    }
};

TEST_F(MapPreviewTest, ThePreviewUnitsComeAndGoWithThePage) {
    SO_OriginRole guests;
    guests.id = EM_Role::蒂娃;
    guests.faction = EM_Faction::玩家;
    guests.level = 2;
    guests.age = 20;
    guests.positions = {{5, 10}, {6, 10}, {7, 10}};
    EditLevel(2).newRoles.push_back(std::make_shared<SO_OriginRole>(guests));
    Join(EM_Role::齐格菲);
    auto* prepare = OpenCamp(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* page = Open(*prepare);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Global::DATA->IsInMapPreview);
        EXPECT_TRUE(Global::DATA->HadGenerateMap);
        EXPECT_EQ(Global::MAP->mapID, 2);
        EXPECT_EQ(page->tempPlayerIDs.size(), 3u);
        EXPECT_EQ(Global::ROLE->Players().size(), 4u);
        // One computer unit per cell of level 2's computer placements (its enemies and its neutral).
        size_t computerCells = 0;
        for (const auto& o : SO_Level::DB().At(2)->newRoles)
            if (o->faction != EM_Faction::玩家) computerCells += o->positions.size();
        EXPECT_EQ(computerCells, 9u);
        EXPECT_EQ(Global::ROLE->Robots().size(), computerCells);

        page->view->返回->onClick.Invoke();
        EXPECT_EQ(Page<UI_Prepare_Controller>(), prepare);
        EXPECT_FALSE(Global::DATA->IsInMapPreview);
        EXPECT_EQ(Global::ROLE->Players().size(), 1u);
        EXPECT_EQ(Global::ROLE->Robots().size(), 0u);
        EXPECT_TRUE(Global::DATA->HadGenerateMap);  // the map stays for the level entry
    }
}

TEST_F(MapPreviewTest, TapsShowAndHideTheUnitInfoAndTheButtonsLeaveNoForceFlag) {
    Join(EM_Role::齐格菲);
    auto* page = Open(*OpenCamp(1));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->view->角色信息->activeSelf());
    std::shared_ptr<Role> raven = Global::ROLE->GetByEnumID(EM_Role::雷文);
    ASSERT_NE(raven, nullptr);
    Click(*page, raven->CellPosCurrent);
    EXPECT_TRUE(page->view->角色信息->activeSelf());
    EXPECT_TRUE(page->view->状态按钮->activeSelf());
    EXPECT_EQ(page->view->角色名称->text, raven->Name);
    EXPECT_EQ(page->view->当前生命值->text, std::to_string(raven->Hp));
    EXPECT_EQ(page->view->最大生命值->text, std::to_string(raven->九维生命值上限));
    Click(*page, {12, 12});
    EXPECT_FALSE(page->view->角色信息->activeSelf());

    Global::ROLE->SetCurrentRoleID(raven->ID);
    page->view->下一个角色->onClick.Invoke();
    driver->Step(120);
    EXPECT_NE(Global::ROLE->CurrentRoleID, raven->ID);
    EXPECT_EQ(Global::ROLE->GetByID(Global::ROLE->CurrentRoleID)->Faction, EM_Faction::敌人);
    EXPECT_TRUE(page->view->角色信息->activeSelf());
    EXPECT_FALSE(Global::OPERATE->isForceSwitch);
    EXPECT_FALSE(Operate::Trigger_SelectRoleControllable::forceTrigger);
    EXPECT_FALSE(Operate::Trigger_SelectRoleUnControllable::forceTrigger);
}

}  // namespace
}  // namespace camp_tests
