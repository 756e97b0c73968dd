// Plays the whole campaign from a new game to its end, headless, with the story lines and the
// tutorial on: every level opens with its story (and level 1 with its tutorial, when the content has
// one), is won through its own events after real moves, duels and turns, and is followed by the camp
// (a market purchase, a free save, the unit selection and two units swapped on the start cells). A
// save made on the map in the middle of level 1 is loaded back and play goes on from it. After the
// last level its camp is shown and its go button is answered by the not-yet-configured tip, with
// the content's own MAX_ACCESS_LEVEL.
#include <optional>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Event.h"
#include "GameEvent/SO_GameEvent.h"
#include "Feature/Feature_Input.h"
#include "campaign/CampaignFixture.h"

namespace campaign_tests {
namespace {

class CampaignFlowTest : public CampaignTest {
protected:
    // The level's opening: its story told, its objectives shown, the player's first turn begun.
    void PlayOpening(int level) {
        seen = {};
        PlayToPlayerTurn();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Global::DATA->CurrentLevelID, level);
        EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
        EXPECT_FALSE(seen.speakers.empty()) << "level " << level << " opened without its story";
        for (const auto& s : seen.speakers) EXPECT_FALSE(s.empty()) << "a line without its speaker";
        const auto& record = *SO_Level::DB().At(level);
        EXPECT_EQ(Global::DATA->CurrentLevelWinDistribute, record.winDistribute);
        bool objectives = false;
        for (const auto& tip : seen.tips) objectives = objectives || tip.rfind("胜利条件: ", 0) == 0;
        EXPECT_TRUE(objectives) << "level " << level << ": no objectives tip";
    }

    // The camp after a won level: an item bought in the market, a free save from the preparation
    // page, every unit that fits selected and two swapped on the start cells; then the next level.
    void UseCamp(int level, int saveSlot) {
        auto* prepare = Page<UI_Prepare_Controller>();
        ASSERT_NE(prepare, nullptr);
        EXPECT_EQ(Global::DATA->CurrentLevelID, level);

        // The market: the cheapest item of the shop bought for the first unit.
        Press(prepare->view->军备市集);
        auto* market = Page<UI_Market_Controller>();
        ASSERT_NE(market, nullptr);
        UI_Market_Item_View* cheapest = nullptr;
        int price = 0;
        ASSERT_EQ(market->商店列表.size(), market->soItemCache.size());
        for (size_t i = 0; i < market->商店列表.size(); ++i) {
            const int p = market->soItemCache[i]->购买价格;
            if (!cheapest || p < price) cheapest = market->商店列表[i], price = p;
        }
        ASSERT_NE(cheapest, nullptr) << "the shop after level " << level << " is empty";
        const int money = Global::DATA->Money;
        ASSERT_GE(money, price);
        const size_t stored = Global::DATA->WareHouse.size();
        Press(cheapest->物品按钮);
        Press(cheapest->物品按钮);
        ASSERT_TRUE(IsOpen<UI_Message_Controller>()) << "no question for the purchase";
        Answer(true);
        EXPECT_EQ(Global::DATA->Money, money - price);
        EXPECT_EQ(Global::DATA->WareHouse.size(), stored + 1);
        Press(market->view->关闭);
        ASSERT_EQ(Page<UI_Prepare_Controller>(), prepare);

        // A free save from the camp.
        Press(prepare->view->储存档案);
        SaveInSlot(Page<UI_Save_Controller>(), saveSlot);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(IsOpen<UI_Tip_Controller>()) << TipText();
        ASSERT_NE(Global::SAVE->Saves().Find(saveSlot), nullptr);
        EXPECT_EQ(Global::SAVE->Saves().Find(saveSlot)->turnID, 0);
        Page<UI_Save_Controller>()->Close();
        ASSERT_EQ(Page<UI_Prepare_Controller>(), prepare);

        // The unit selection and the start cells.
        Press(prepare->view->出击选择);
        auto* select = Page<UI_Prepare_RoleSelect_Controller>();
        ASSERT_NE(select, nullptr);
        Press(select->view->全选);
        const int chosen = std::stoi(select->view->已选人数->text);
        const auto& cells = SO_Level::DB().At(level + 1)->positions;
        EXPECT_EQ(chosen, int(std::min(Global::ROLE->Players().size(), cells.size())));
        Press(select->view->出击);
        ASSERT_TRUE(
            driver->StepUntil([this] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 120).satisfied);
        auto* positions = Page<UI_SetOriginPosition_Controller>();
        // The unit the next level counts on goes to the start cell nearest its goal (else the first
        // two cells are swapped).
        Vector2Int a = cells[0], b = cells[1];
        if (auto lead = Lead(level + 1)) {
            a = Unit(lead->first)->CellPosCurrent;
            b = cells[0];
            for (Vector2Int c : cells)
                if (Distance(c, lead->second) < Distance(b, lead->second)) b = c;
        }
        std::shared_ptr<Role> first, second;
        ASSERT_TRUE(Global::ROLE->HadRole(a, first));
        Global::ROLE->HadRole(b, second);
        // Two clicks on start cells: the first unit swaps with the second's, or moves to an empty cell.
        for (Vector2Int cell : {a, b}) {
            if (a == b) break;
            auto& input = *Global::INPUT;
            input.IsClickPlayerMoveRange = false;
            input.IsRangeTile(cell);
            input.currentFrameClickCellPosition = {cell.x, cell.y, 0};
            std::shared_ptr<Role> role;
            input.IsClickRole = Global::ROLE->HadRole(cell, role);
            if (role) Global::ROLE->SetClickRoleID(role->ID);
            positions->OnUpdate();
        }
        Global::INPUT->IsClickPlayerMoveRange = Global::INPUT->IsClickRole = false;
        EXPECT_EQ(first->CellPosCurrent, b);
        if (second) {
            EXPECT_EQ(second->CellPosCurrent, a);
        }
        Press(positions->view->出击);
    }

    std::function<bool()> Over() {
        return [this] { return AtCamp() || AtMainMenu(); };
    }

    // A save made on the map in the level's first turn, the turn ended (the other factions play),
    // and the save loaded back from the map menu: the level goes on from its first turn.
    void SaveAndLoadMidLevel() {
        if (Global::DATA->SaveBook == 0) Global::DATA->SaveBook = 1;  // a map save costs a memory book
        const int books = Global::DATA->SaveBook;
        const int level = Global::DATA->CurrentLevelID;
        const size_t party = Global::ROLE->Players().size();
        SaveFromMapMenu(3);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Global::DATA->SaveBook, books - 1);
        ASSERT_NE(Global::SAVE->Saves().Find(3), nullptr);
        EXPECT_EQ(Global::SAVE->Saves().Find(3)->turnID, 1);
        EndTurn();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Global::DATA->CurrentTurnNumber, 2);

        LoadFromMapMenu(3);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Global::DATA->CurrentLevelID, level);
        EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
        EXPECT_EQ(Global::DATA->SaveBook, books - 1);
        EXPECT_EQ(Global::ROLE->Players().size(), party);
    }

    // Level 1, after a save and its load: 维洛 falls in a duel with 齐格菲.
    void WinLevel1() {
        SaveAndLoadMidLevel();
        if (HasFatalFailure()) return;
        Defeat({EM_Role::齐格菲}, Unit(EM_Role::维洛), Over());
    }

    // The unit a level's win counts on and the cell it goes to.
    static std::optional<std::pair<EM_Role, Vector2Int>> Lead(int level) {
        if (level == 2) return std::pair{EM_Role::克蕾儿, kStronghold};
        return std::nullopt;
    }
    static constexpr Vector2Int kStronghold{5, 1};

    // Level 2: a player unit ends its action on the 据点 (5,1) inside the southern stronghold. 克蕾儿
    // flies there on her 天马 over the river (the others walk while she cannot), round the walls to
    // the cell below it.
    void WinLevel2() {
        auto walker = [this]() -> std::shared_ptr<Role> {
            for (EM_Role id : {EM_Role::克蕾儿, EM_Role::霍克, EM_Role::里奥, EM_Role::艾莉}) {
                auto u = std::dynamic_pointer_cast<Player>(Unit(id));
                if (u && !u->IsDead && u->IsGoMap) return u;
            }
            return nullptr;
        };
        WalkTo(walker, kStronghold, Over());
    }

    // Level 3: five rounds held in the temple, the turns ended from the map menu (莱希尔 heals the
    // party from the 堡垒); the player's sixth turn brings the victory.
    void WinLevel3() {
        for (int round = 0; round < 6 && !Over()(); ++round) {
            EndTurn();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(PlayUntil(Over(), 6000)) << "the level's events did not end it, " << Screen();
        EXPECT_LE(Global::DATA->CurrentTurnNumber, 6);
    }

    void Win(int level) {
        switch (level) {
            case 1: return WinLevel1();
            case 2: return WinLevel2();
            case 3: return WinLevel3();
            default: FAIL() << "no way to win level " << level;
        }
    }
};

TEST_F(CampaignFlowTest, TheWholeCampaignFromTheOpeningToItsEnd) {
    // The duels' draws come from a fixed seed: unseeded, a miss against 维洛 on his 堡垒 (30 more
    // evasion) and his counter could end the prince before the boss falls.
    e.rt().random().Seed(20261229);
    const int last = Config().MAX_ACCESS_LEVEL;
    ASSERT_GE(last, 1);
    NewGameFromTheMenu();
    for (int level = 1; level <= last; ++level) {
        PlayOpening(level);
        if (HasFatalFailure()) return;
        bool tutorial = false;
        for (const auto& record : Global::EVENT->gameEvents.Values()) tutorial = tutorial || record->database->isStudyEvent;
        if (level == 1 || tutorial) {
            EXPECT_EQ(seen.tutorials > 0, tutorial) << "level " << level << "'s tutorial";
        }
        Win(level);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AtCamp()) << "level " << level << " did not end in its camp, in " << State();
        EXPECT_TRUE(Global::DATA->GameClear);
        ASSERT_EQ(Global::UI->UI->Panel().uiStack().size(), 2u);  // the map page went without return
        EXPECT_NE(dynamic_cast<UI_MainMenu_Controller*>(Global::UI->UI->Panel().uiStack()[0].get()), nullptr);
        PlayUntil([] { return false; }, 120);  // the fallen's drops, handed over as the camp opens
        EXPECT_TRUE(AtCamp());
        if (level < last) {
            UseCamp(level, 1);
            if (HasFatalFailure()) return;
        }
    }

    // The end: the last camp, and its go button answered by the tip (the unit selection, which
    // reads the next level's start cells, is not opened for a level that does not exist).
    auto* prepare = Page<UI_Prepare_Controller>();
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(Global::DATA->CurrentLevelID, last);
    EXPECT_FALSE(SO_Level::DB().contains(last + 1));
    Press(prepare->view->出击选择);
    EXPECT_EQ(TipText(), "不好意思, 第 " + std::to_string(last + 1) + " 关还没有配置完成!\n请耐心等待 Ostrel 的更新!");
    CloseTip();
    EXPECT_EQ(Page<UI_Prepare_Controller>(), prepare);
}

}  // namespace
}  // namespace campaign_tests
