// Pins the ways into a level other than a new game: the next level places the deployed player units
// on its start cells in table order (units beyond the cells stay where they were, units not going
// to the map are skipped), waits on the start-position page and then plays its title and the
// player's banner; a save taken in a level re-enters the map in the saved turn with no title, no
// banner and the units that had acted shown as done; a save taken in the camp recreates the units
// off the map and opens the preparation page, the turn flow not running.
#include "Data/Save/Save.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Save.h"
#include "FlowFixture.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/View/UI_Role_View.h"

namespace flow_tests {
namespace {

class LevelEntryTest : public FlowTest {
protected:
    std::shared_ptr<Role> Unit(EM_Role id) { return Global::ROLE->GetByEnumID(id); }
    static SO_OriginRole Recruit(EM_Role id) {
        SO_OriginRole o;
        o.id = id;
        o.faction = EM_Faction::玩家;
        o.level = 1;
        o.age = 20;
        return o;
    }
    // The running game as a save slot records it.
    Save Saved() {
        Global::SAVE->SaveByID(1);
        return *Global::SAVE->Saves().Find(1);
    }
};

TEST_F(LevelEntryTest, TheNextLevelPlacesTheDeployedUnitsOnItsStartCells) {
    NewGameToPlayerTurn();
    for (EM_Role id : {EM_Role::蒂娃, EM_Role::莘, EM_Role::塞提, EM_Role::贾斯汀})
        Global::ROLE->NewRole(Recruit(id), {0, 0}, true);
    // Back in the camp: the turn flow stopped, the level's map and computer units gone.
    Global::OPERATE->Stop();
    Global::ROLE->Reset();
    Global::MAP->ClearMap();
    Global::DATA->SetTurnNumberEnterPrepare();
    std::vector<std::shared_ptr<Player>> deployed;
    for (const auto& p : Global::ROLE->Players().Values()) {
        p->IsGoMap = p->Database->id != EM_Role::霍克;
        if (p->IsGoMap) deployed.push_back(p);
    }
    ASSERT_EQ(deployed.size(), 8u);
    const Vector2Int lastCell = deployed.back()->CellPosCurrent;

    Global::DATA->EnterNextLevel();
    StepToState("State_EnterNextLevel", 60);
    ASSERT_TRUE(
        driver->StepUntil([&] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 60).satisfied);
    EXPECT_EQ(Global::DATA->CurrentLevelID, 2);
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
    const auto& cells = SO_Level::DB().At(2)->positions;
    ASSERT_EQ(cells.size(), 7u);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(deployed[i]->CellPosCurrent, cells[i]) << deployed[i]->Name;
    EXPECT_EQ(deployed.back()->CellPosCurrent, lastCell);
    EXPECT_FALSE(std::dynamic_pointer_cast<Player>(Unit(EM_Role::霍克))->IsGoMap);
    EXPECT_EQ(Global::ROLE->Robots().size(), 9u);  // one per cell of level 2's computer placements
    // The machine waits for the start button however long it takes.
    driver->Step(120);
    EXPECT_EQ(State(), "State_EnterNextLevel");
    // Level 1's banner only: the next level shows none before its start positions are confirmed.
    ASSERT_EQ(banners().size(), 1u);
    const size_t bannersBefore = banners().size();
    Page<UI_SetOriginPosition_Controller>()->OnButtonClick_StartGame();
    EXPECT_NE(Hud(), nullptr);
    StepToState("State_SelectTerrain", 900);
    ASSERT_EQ(banners().size(), bannersBefore + 1);
    EXPECT_EQ(banners().back(), (std::pair<int, EM_Faction>{1, EM_Faction::玩家}));
    for (const auto& p : deployed) EXPECT_TRUE(p->IsActive) << p->Name;
}

TEST_F(LevelEntryTest, ALevelSaveGoesOnInTheSavedTurn) {
    NewGameToPlayerTurn();
    auto hero = Unit(EM_Role::齐格菲);
    TapCell(hero->CellPosCurrent);
    StepToState("State_SelectRoleControllable", 5);
    Hud()->OnClickAction();
    StepToState("State_WaitSelectMenu", 5);
    Hud()->OnClickOver();
    StepToState("State_SelectRoleUncontrollable", 10);
    Save save = Saved();
    save.turnID = 3;
    const size_t units = save.roles.size();

    Global::SAVE->ResetGame();
    EXPECT_EQ(Global::OPERATE->FSM.CurrentState, nullptr);
    banners().clear();
    Global::DATA->LastDeadRoleInfo.roleID = EM_Role::维洛;
    Global::DATA->EnterMapBySave(save).Forget();
    StepToState("State_SelectTerrain", 60);
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 3);
    EXPECT_EQ(Global::DATA->CurrentTurnFaction, EM_Faction::玩家);
    EXPECT_FALSE(Global::DATA->NewGame);
    EXPECT_EQ(Global::DATA->LastDeadRoleInfo.roleID, EM_Role::无);
    EXPECT_EQ(Global::ROLE->Players().size() + Global::ROLE->Robots().size(), units);
    EXPECT_FALSE(Unit(EM_Role::齐格菲)->IsActive);
    EXPECT_TRUE(Unit(EM_Role::克蕾儿)->IsActive);
    EXPECT_NE(Hud(), nullptr);
}

TEST_F(LevelEntryTest, ACampSaveOpensThePreparationPage) {
    NewGameToPlayerTurn();
    Save save = Saved();
    save.turnID = 0;
    save.money = 1234;
    std::erase_if(save.roles, [](const SaveRole& r) { return r.faction != EM_Faction::玩家; });
    Global::SAVE->ResetGame();

    Global::DATA->EnterPrepareBySave(save);
    EXPECT_NE(Page<UI_Prepare_Controller>(), nullptr);
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 0);
    EXPECT_EQ(Global::DATA->Money, 1234);
    EXPECT_EQ(Global::ROLE->Players().size(), save.roles.size());
    for (const auto& p : Global::ROLE->Players().Values()) EXPECT_EQ(p->ViewRoot.get(), nullptr) << p->Name;
    driver->Step(30);
    EXPECT_EQ(Global::OPERATE->FSM.CurrentState, nullptr);
}

}  // namespace
}  // namespace flow_tests
