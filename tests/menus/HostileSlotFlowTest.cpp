// Pins the load page over hand-edited slots in play: from the main menu and from the map menu, a
// table of level and camp slots that name what the content lacks (a unit, a warehouse or package
// item, a skill, a drop item, a faction, a level outside 1..MAX_ACCESS_LEVEL, a negative turn) and
// a file that cannot be read are each refused with the damaged-save tip, the page staying current
// and usable (a good slot loads afterwards) and nothing of the running game changed; slots whose
// numbers are out of range (a unit at level 2^31 - 1 with HP near 2^31, an INT_MIN seed counter,
// negative money, a huge turn) load with every number clamped and the unit bars bounded; an
// exception out of an entry (a load, a new game) returns the game to the main menu with the error
// tip, the loading bar gone and no file written; a file that cannot be read can still be deleted.
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Data/Save/LoadLimits.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Map.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Map/UI_MapMenu_Controller.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/View/UI_Role_View.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Message_View.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/core/LogSink.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

namespace fs = std::filesystem;

struct Hostile {
    const char* what;
    bool camp;  // taken from the camp record, else from the level record
    std::function<void(Save&)> spoil;
};

// Each names something the content or the game lacks.
const std::vector<Hostile>& Refused() {
    static const std::vector<Hostile> cases = {
        {"unknown unit", false, [](Save& s) { s.roles[1].databaseID = EM_Role(4321); }},
        {"unknown warehouse item", true, [](Save& s) { s.wareHouse = {{1, EM_Item(5000)}}; }},
        {"unknown package item", false, [](Save& s) { s.roles[0].package[0].databaseID = EM_Item(-3); }},
        {"unknown skill", true, [](Save& s) { s.roles[0].learnedSkills = {EM_Skill(88)}; }},
        {"unknown drop item", false, [](Save& s) { s.roles.back().drops = {{EM_Item(777), 1}}; }},
        {"unknown faction", false, [](Save& s) { s.roles.back().faction = EM_Faction(9); }},
        {"level 0", false, [](Save& s) { s.levelID = 0; }},
        {"level beyond the last", false, [](Save& s) { s.levelID = SO_Config::CONFIG->MAX_ACCESS_LEVEL + 1; }},
        {"camp level -1", true, [](Save& s) { s.levelID = -1; }},
        {"camp level beyond the last", true, [](Save& s) { s.levelID = SO_Config::CONFIG->MAX_ACCESS_LEVEL + 1; }},
        {"negative turn", false, [](Save& s) { s.turnID = -1; }},
    };
    return cases;
}

class HostileSlotFlowTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
        Global::SETTING->SetData().关卡剧情 = false;
        Global::SETTING->SetData().新手教程 = false;
    }
    void TearDown() override {
        if (brokenTile) *brokenTile = tileName;
        MenusTest::TearDown();
    }

    UI_Map_Controller* Hud() { return Page<UI_Map_Controller>(); }
    // Plays a new game to the player's first turn.
    void ToLevelOne() {
        Global::DATA->StartNewGame();
        ASSERT_TRUE(driver->StepUntil([] { return State() == "State_SelectTerrain"; }, 1500).satisfied) << State();
    }
    // The records of the running level and of a camp after it, as the game writes them.
    void TakeRecords() {
        Global::SAVE->SaveByID(16);
        level = *Global::SAVE->Saves().Find(16);
        Global::SAVE->Delete(16);
        camp = level;
        camp.turnID = 0;
        std::erase_if(camp.roles, [](const SaveRole& r) { return r.faction != EM_Faction::玩家; });
        ASSERT_GE(level.roles.size(), 3u);
        ASSERT_FALSE(level.roles[0].package.empty());
    }
    void Write(int slot, const Save& s) {
        Ostrel::Utility::BinaryHelper::Instance().Save(Feature_Save::SaveFileName(slot), s);
    }
    fs::path SlotFile(int slot) {
        return fs::path(Ostrel::Utility::SavePathHelper::Instance().SaveFolderPath()) / Feature_Save::SaveFileName(slot);
    }
    // The slots 1.. hold the refused cases, then a file that cannot be read; returns its slot.
    int WriteRefused() {
        int slot = 0;
        for (const Hostile& h : Refused()) {
            Save s = h.camp ? camp : level;
            h.spoil(s);
            Write(++slot, s);
        }
        std::ofstream(SlotFile(++slot), std::ios::binary) << "not a save";
        return slot;
    }
    size_t FileCount() {
        size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(
                 fs::path(Ostrel::Utility::SavePathHelper::Instance().SaveFolderPath()).parent_path()))
            n += entry.is_regular_file();
        return n;
    }
    std::string Tip() { return Window<UI_Tip_Controller>()->tipView->消息文本->text; }
    // Taps the slot on the open load page and confirms.
    void Choose(UI_Load_Controller& page, int slot) {
        page.view->存档按钮[slot - 1]->onClick.Invoke();
        if (WindowOpen<UI_Message_Controller>()) Window<UI_Message_Controller>()->OnClickOK();
        driver->Step(5);
    }
    // Each refused slot in turn: the tip, the page current and usable, nothing else changed.
    void ExpectEveryHostileRefused(UI_Load_Controller* page, size_t stack, const std::function<void()>& unchanged) {
        const int unreadable = static_cast<int>(Refused().size()) + 1;
        for (int slot = 1; slot <= unreadable; ++slot) {
            const std::string what = slot < unreadable ? Refused()[slot - 1].what : "unreadable file";
            Choose(*page, slot);
            EXPECT_TRUE(WindowOpen<UI_Tip_Controller>()) << what;
            EXPECT_EQ(Tip(), UI_Load_Controller::DAMAGED_SAVE_TEXT) << what;
            EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>()) << what;
            EXPECT_EQ(Page<UI_Load_Controller>(), page) << what;
            EXPECT_EQ(Pages().uiStack().size(), stack) << what;
            EXPECT_TRUE(fs::exists(SlotFile(slot))) << what;
            unchanged();
            Window<UI_Tip_Controller>()->OnClickOK();
            driver->Step(2);
            ASSERT_FALSE(WindowOpen<UI_Tip_Controller>()) << what;
        }
    }
    // The unit bars of every unit on the map are bounded.
    void ExpectBoundedBars() {
        for (const auto& robot : Global::ROLE->Robots().Values())
            if (UI_Role_View* view = robot->ViewRoot.get(); view && view->calibrationGraphic)
                EXPECT_LE(view->calibrationGraphic->mesh().vertices.size(),
                          size_t(4 * UI_CalibrationGraphic::TickLimit()));
        for (const auto& player : Global::ROLE->Players().Values())
            if (UI_Role_View* view = player->ViewRoot.get(); view && view->calibrationGraphic)
                EXPECT_LE(view->calibrationGraphic->mesh().vertices.size(),
                          size_t(4 * UI_CalibrationGraphic::TickLimit()));
    }
    // Makes the level map unpaintable: its first foreground tile names a tile the content lacks.
    void BreakLevelOneMap() {
        auto& tiles = SO_Map::DB().At(1)->foregroundTiles;
        ASSERT_FALSE(tiles.empty());
        brokenTile = &tiles[0].tileName;
        tileName = *brokenTile;
        *brokenTile = "no such tile";
    }
    void ExpectBackAtTheMainMenu(size_t files) {
        EXPECT_EQ(Page<UI_MainMenu_Controller>(), menu);
        EXPECT_EQ(Pages().uiStack().size(), 1u);
        EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
        EXPECT_EQ(Tip(), Feature_Data::ENTRY_FAILED_TEXT);
        EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>());
        EXPECT_EQ(Global::OPERATE->FSM.CurrentState, nullptr);
        EXPECT_TRUE(Global::ROLE->Players().empty());
        EXPECT_TRUE(Global::ROLE->Robots().empty());
        EXPECT_EQ(FileCount(), files);
        // The menu answers again.
        Window<UI_Tip_Controller>()->OnClickOK();
        Press(*menu, "读取存档");
        EXPECT_NE(Page<UI_Load_Controller>(), nullptr);
    }

    UI_MainMenu_Controller* menu = nullptr;
    Save level, camp;
    std::string* brokenTile = nullptr;
    std::string tileName;
};

TEST_F(HostileSlotFlowTest, FromTheMainMenuEveryHostileSlotIsRefusedAndTheClampedOnesLoad) {
    ToLevelOne();
    TakeRecords();
    Global::SAVE->ResetGame();
    while (Page<UI_MainMenu_Controller>() != menu) Pages().Close();
    Global::DATA->SetTurnNumberEnterPrepare();
    WriteRefused();
    // Out of range but loadable: the first party member at level 2^31 - 1 with HP near 2^31 and an
    // INT_MIN seed counter, a computer unit at the lowest level, negative money, a huge turn.
    Save clamped = level;
    clamped.roles[0].level = INT_MAX;
    clamped.roles[0].hp = INT_MAX - 1;
    clamped.roles[0].seedInfo.力量种子使用情况 = INT_MIN;
    clamped.roles.back().level = INT_MIN;
    clamped.money = -50;
    clamped.turnID = INT_MAX;
    Write(14, clamped);
    Save good = camp;
    Write(15, good);

    Press(*menu, "读取存档");
    auto* page = Page<UI_Load_Controller>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view->存档名称[Refused().size()]->text, Feature_Save::UNREADABLE_TITLE);
    ExpectEveryHostileRefused(page, 2u, [] {
        EXPECT_EQ(Global::DATA->CurrentTurnNumber, 0);
        EXPECT_TRUE(Global::ROLE->Players().empty());
        EXPECT_EQ(Global::OPERATE->FSM.CurrentState, nullptr);
    });

    Choose(*page, 14);
    ASSERT_TRUE(driver->StepUntil([] { return State() == "State_SelectTerrain"; }, 600).satisfied) << State();
    EXPECT_NE(Page<UI_Map_Controller>(), nullptr);
    EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>());
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, LoadLimits::MAX_TURN);
    EXPECT_EQ(Global::DATA->Money, 0);
    const auto hero = Global::ROLE->GetByEnumID(clamped.roles[0].databaseID);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level, SO_Config::CONFIG->MAX_LEVEL);
    EXPECT_EQ(hero->Hp, hero->九维生命值上限);
    EXPECT_EQ(hero->SeedInfo().力量种子使用情况, -LoadLimits::MAX_SEED_COUNT);
    ExpectBoundedBars();
    driver->Step(60);  // the map goes on drawing: no frame loops over the bars' values
    EXPECT_EQ(State(), "State_SelectTerrain");
}

TEST_F(HostileSlotFlowTest, FromTheMapMenuEveryHostileSlotIsRefusedAndTheLevelGoesOn) {
    ToLevelOne();
    TakeRecords();
    WriteRefused();
    Save poor = camp;
    poor.money = INT_MIN;
    Write(15, poor);
    const size_t units = Global::ROLE->Players().size() + Global::ROLE->Robots().size();

    Hud()->OnClickMapMenu();
    ASSERT_NE(Page<UI_MapMenu_Controller>(), nullptr);
    Page<UI_MapMenu_Controller>()->OnClickLoad();
    auto* page = Page<UI_Load_Controller>();
    ASSERT_NE(page, nullptr);
    const size_t stack = Pages().uiStack().size();
    ASSERT_EQ(stack, 4u);  // the main menu, the map HUD, the map menu, this page
    ExpectEveryHostileRefused(page, stack, [&] {
        EXPECT_EQ(State(), "State_SelectTerrain");
        EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
        EXPECT_EQ(Global::ROLE->Players().size() + Global::ROLE->Robots().size(), units);
    });

    // The page still loads a slot whose numbers are only out of range.
    Choose(*page, 15);
    EXPECT_NE(Page<UI_Prepare_Controller>(), nullptr);
    EXPECT_EQ(Global::DATA->Money, 0);
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 0);
    EXPECT_EQ(Pages().uiStack().size(), 2u);
}

// Never loaded, but deleted when the player asks.
TEST_F(HostileSlotFlowTest, AnUnreadableSlotCanBeDeleted) {
    std::ofstream(SlotFile(3), std::ios::binary) << "not a save";
    Press(*menu, "删除存档");
    auto* page = Page<UI_Load_Controller>();
    ASSERT_NE(page, nullptr);
    page->view->存档按钮[2]->onClick.Invoke();
    ASSERT_TRUE(WindowOpen<UI_Message_Controller>());
    EXPECT_EQ(Window<UI_Message_Controller>()->messageView->弹窗文本->text, UI_Load_Controller::DELETE_QUESTION);
    Window<UI_Message_Controller>()->OnClickOK();
    driver->Step(2);
    EXPECT_FALSE(fs::exists(SlotFile(3)));
    EXPECT_EQ(page->view->存档名称[2]->text, "无存档");
    EXPECT_EQ(Tip(), UI_Load_Controller::DELETED_TEXT);
}

TEST_F(HostileSlotFlowTest, AnEntryThatThrowsReturnsToTheMainMenu) {
    ToLevelOne();
    TakeRecords();
    Write(1, level);
    const size_t files = FileCount();
    BreakLevelOneMap();
    Hud()->OnClickMapMenu();
    Page<UI_MapMenu_Controller>()->OnClickLoad();
    auto* page = Page<UI_Load_Controller>();
    ASSERT_NE(page, nullptr);
    engine::LogCapture log;
    Choose(*page, 1);
    EXPECT_TRUE(log.Contains("读取存档 1 失败: "));
    ExpectBackAtTheMainMenu(files);
    Pages().Close();

    // A new game whose level cannot be built: the entry state throws.
    Global::DATA->StartNewGame();
    ASSERT_TRUE(driver->StepUntil([this] { return WindowOpen<UI_Tip_Controller>(); }, 1500).satisfied) << State();
    EXPECT_TRUE(log.Contains("State_StartNewGame 失败: "));
    ExpectBackAtTheMainMenu(files);
}

}  // namespace
}  // namespace menus_tests
