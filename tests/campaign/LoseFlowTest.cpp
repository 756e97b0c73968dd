// Pins a lost level in the whole game: saves written on the map and the settings file stand on disk;
// 齐格菲, wounded, falls in a real duel with 维洛 (or in the enemy's turn that follows), level 1's
// defeat event runs (his last line, the defeat banner) and the game returns to the main menu; every
// file of the save folder is byte for byte what it was, no file was added, and the saves still load
// from the main menu into the level and turn they were made in.
#include "Feature/Feature_Data.h"
#include "campaign/CampaignFixture.h"

namespace campaign_tests {
namespace {

std::map<std::string, std::string> Folder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
}

class LoseFlowTest : public CampaignTest {};

TEST_F(LoseFlowTest, ALostLevelReturnsToTheMainMenuAndKeepsTheSaves) {
    // The duels' draws come from a fixed seed: unseeded, a run of misses could keep the prince alive.
    e.rt().random().Seed(20261229);
    NewGameFromTheMenu();
    PlayToPlayerTurn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Global::DATA->CurrentLevelID, 1);
    Global::DATA->SaveBook = 2;  // a map save costs a memory book
    SaveFromMapMenu(1);
    ASSERT_FALSE(HasFatalFailure());
    SaveFromMapMenu(2);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path folder = SlotFile(1).parent_path();
    const auto before = Folder(folder);
    ASSERT_TRUE(before.count(SlotFile(1).filename().string()));
    ASSERT_TRUE(before.count(SlotFile(2).filename().string()));

    // 齐格菲 at 1 HP attacks 维洛; his counter, or the enemy's turn after it, ends the prince.
    for (int turn = 0; turn < 10 && !AtMainMenu(); ++turn) {
        auto hero = Unit(EM_Role::齐格菲);
        ASSERT_NE(hero, nullptr);
        if (hero->Hp > 1) hero->Hp = 1;
        if (hero->IsActive) Attack(hero, Unit(EM_Role::维洛));
        ASSERT_FALSE(HasFatalFailure());
        hero.reset();
        if (!AtMainMenu()) EndTurn();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(AtMainMenu()) << "in " << State();
    EXPECT_GE(duels, 1);
    bool lastLine = false;
    for (const auto& s : seen.speakers) lastLine = lastLine || s == "齐格菲";
    EXPECT_TRUE(lastLine) << "齐格菲's last line";
    EXPECT_TRUE(Global::DATA->GameOver);
    EXPECT_EQ(Global::ROLE->Players().size(), 0u);

    EXPECT_EQ(Folder(folder), before);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        PressMenuItem(MenuItem::LoadSave);
        auto* load = Page<UI_Load_Controller>();
        ASSERT_NE(load, nullptr);
        load->view->存档按钮[slot - 1]->onClick.Invoke();
        Answer(true);
        PlayToPlayerTurn();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
        EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
        ASSERT_NE(Unit(EM_Role::齐格菲), nullptr);
        EXPECT_GT(Unit(EM_Role::齐格菲)->Hp, 1);
        // Back to the main menu through the map menu for the next slot.
        Press(View().Button_1);
        Press(Page<UI_MapMenu_Controller>()->menuView->回主菜单);
        Answer(true);
        ASSERT_TRUE(PlayUntil([this] { return AtMainMenu(); }, 600));
    }
    EXPECT_EQ(Folder(folder), before);
}

}  // namespace
}  // namespace campaign_tests
