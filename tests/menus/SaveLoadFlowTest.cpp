// Pins the save and load pages in play: a save without a version is refused with its tip, the page
// staying open and the file kept; a level save loaded from the map menu closes the pages above the
// main menu before the level is entered again, with the level's player music; an overwrite from the
// preparation page is free; a failed write shows its tip, keeps the slot as it was and gives the
// paid memory book back, also when the write runs into the file-size limit (with the game's signal
// set-up, as for a full disk); a damaged slot is asked about as a save that is replaced; a failed
// settings write shows its tip; the current save page survives a real restart of the game on the same
// data folder.
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataBase/SO_Config.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Launch/GameApp.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Menu/UI_Setting_Controller.h"
#include "UI/Window/UI_Message_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "UI/Window/UI_Tip_View.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "menus/MenusFixture.h"

namespace menus_tests {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// While it lives the save folder is a plain file: every write into the folder fails.
class BrokenSaveFolder {
public:
    BrokenSaveFolder()
        : folder_(fs::path(Ostrel::Utility::SavePathHelper::Instance().SaveFolderPath()).parent_path()),
          aside_(folder_.string() + ".aside") {
        fs::rename(folder_, aside_);
        std::ofstream(folder_) << "not a folder";
    }
    ~BrokenSaveFolder() {
        fs::remove(folder_);
        fs::rename(aside_, folder_);
    }

private:
    fs::path folder_, aside_;
};

class SaveLoadFlowTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = ToMainMenu();
        ASSERT_NE(menu, nullptr);
        Global::SAVE->now = [this] { return date; };
    }
    std::string Tip() { return Window<UI_Tip_Controller>()->tipView->消息文本->text; }
    fs::path SlotFile(int slot) {
        return fs::path(Ostrel::Utility::SavePathHelper::Instance().SaveFolderPath()) /
               Feature_Save::SaveFileName(slot);
    }
    UI_MainMenu_Controller* menu = nullptr;
    std::string date = "2026-12-29 09:00:00";
};

TEST_F(SaveLoadFlowTest, ASaveWithoutAVersionIsRefused) {
    const auto config = SO_Config::CONFIG;
    auto versionless = std::make_shared<SO_Config>(*config);
    versionless->APP_VERSION = "";
    SO_Config::CONFIG = versionless;
    Global::SAVE->SaveByID(1);
    SO_Config::CONFIG = config;
    Press(*menu, "读取存档");
    auto* load = Page<UI_Load_Controller>();
    ASSERT_NE(load, nullptr);
    load->view->存档按钮[0]->onClick.Invoke();
    Window<UI_Message_Controller>()->OnClickOK();
    driver->Step(5);
    EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
    EXPECT_EQ(Tip(), "旧版本存档已不再支持！");
    EXPECT_FALSE(WindowOpen<UI_LoadingBar_Controller>());
    EXPECT_EQ(Page<UI_Load_Controller>(), load);
    EXPECT_EQ(Pages().uiStack().size(), 2u);  // the main menu below
    EXPECT_TRUE(fs::exists(SlotFile(1)));
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 0);
}

TEST_F(SaveLoadFlowTest, ALevelSaveLoadedFromTheMapMenu) {
    Global::SETTING->SetData().关卡剧情 = false;  // level 1's story lines would hold the turn
    Global::SETTING->SetData().新手教程 = false;  // and so would its tutorial
    Global::DATA->StartNewGame();
    ASSERT_TRUE(driver->StepUntil([] { return State() == "State_SelectTerrain"; }, 1500).satisfied)
        << State();
    Global::SAVE->SaveByID(2);
    ASSERT_EQ(Pages().uiStack().size(), 2u);
    ASSERT_NE(Page<UI_Map_Controller>(), nullptr);
    // The map menu stands above the map HUD; it opens the load page like this.
    Pages().Open<UI_Setting_Controller>();
    Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Load;
    Global::SAVE->loadFromMapMenu = true;
    Global::SAVE->loadFromMainMenu = false;
    auto* load = Pages().Open<UI_Load_Controller>();
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(Pages().uiStack().size(), 4u);
    Global::AUDIO->PlayMusic(SO_Config::CONFIG->musicPrepare);
    load->view->存档按钮[1]->onClick.Invoke();
    Window<UI_Message_Controller>()->OnClickOK();
    // The pages above the main menu are closed before the level is entered again.
    EXPECT_EQ(Pages().uiStack().size(), 1u);
    EXPECT_EQ(Pages().uiStack()[0].get(), menu);
    ASSERT_TRUE(
        driver->StepUntil([this] { return !WindowOpen<UI_LoadingBar_Controller>(); }, 1500).satisfied);
    ASSERT_EQ(Pages().uiStack().size(), 2u);
    EXPECT_EQ(Pages().uiStack()[0].get(), menu);
    EXPECT_NE(Page<UI_Map_Controller>(), nullptr);
    EXPECT_EQ(Global::AUDIO->currentMusicID, "BGM_Map_Player");
    EXPECT_EQ(Global::DATA->CurrentLevelID, 1);
    EXPECT_EQ(Global::DATA->CurrentTurnNumber, 1);
}

TEST_F(SaveLoadFlowTest, AnOverwriteFromThePreparationPageIsFree) {
    Global::SAVE->SaveByID(4);
    auto* page = OpenSave(false);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->view->存档日期[3]->text, "2026-12-29 09:00:00");
    date = "2026-12-29 10:30:00";
    page->view->存档按钮[3]->onClick.Invoke();
    EXPECT_EQ(Question(), "要 <color=green>覆盖</color> 当前存档吗？\n");
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_EQ(page->view->存档日期[3]->text, "2026-12-29 10:30:00");
    EXPECT_EQ(Global::SAVE->Saves().Find(4)->date, "2026-12-29 10:30:00");
    EXPECT_EQ(Global::SAVE->GetSaveCount(), 1);
    EXPECT_EQ(Global::DATA->SaveBook, 0);
}

TEST_F(SaveLoadFlowTest, AFailedWriteKeepsTheSlotAndReturnsTheBook) {
    Global::SAVE->SaveByID(3);
    const std::string before = Bytes(SlotFile(3));
    Global::DATA->SaveBook = 1;
    auto* page = OpenSave(true);
    ASSERT_NE(page, nullptr);
    const std::string title = page->view->存档名称[2]->text;
    date = "2026-12-29 10:30:00";
    {
        BrokenSaveFolder broken;
        page->view->存档按钮[2]->onClick.Invoke();
        EXPECT_EQ(Question(), "要 <color=green>覆盖</color> 当前存档吗？\n消耗 1 本记忆之书");
        Window<UI_Message_Controller>()->OnClickOK();
        EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
        EXPECT_EQ(Tip(), "<color=red>存档失败!</color>");
    }
    EXPECT_EQ(Global::DATA->SaveBook, 1);
    EXPECT_EQ(page->view->记忆之书->text, "1");
    EXPECT_EQ(page->view->存档名称[2]->text, title);
    EXPECT_EQ(page->view->存档日期[2]->text, "2026-12-29 09:00:00");
    EXPECT_EQ(Global::SAVE->Saves().Find(3)->date, "2026-12-29 09:00:00");
    EXPECT_EQ(Bytes(SlotFile(3)), before);
}

TEST_F(SaveLoadFlowTest, AFileSizeLimitFailsThePaidSaveAsAFullDiskDoes) {
    SetUpSignals();  // as the game's main does
    Global::DATA->SaveBook = 1;
    auto* page = OpenSave(true);
    ASSERT_NE(page, nullptr);
    page->view->存档按钮[0]->onClick.Invoke();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 64;  // far below a slot's size
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Window<UI_Message_Controller>()->OnClickOK();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
    EXPECT_EQ(Tip(), "<color=red>存档失败!</color>");
    EXPECT_EQ(Global::DATA->SaveBook, 1);
    EXPECT_EQ(page->view->记忆之书->text, "1");
    EXPECT_FALSE(fs::exists(SlotFile(1)));
    for (const auto& entry : fs::directory_iterator(SlotFile(1).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("save_1"), std::string::npos) << entry.path();
}

TEST_F(SaveLoadFlowTest, ADamagedSlotIsAskedAboutAsASaveThatIsReplaced) {
    std::ofstream(SlotFile(5), std::ios::binary) << "damaged";
    auto* page = OpenSave(false);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view->存档名称[4]->text, "存档已损坏");
    page->view->存档按钮[4]->onClick.Invoke();
    EXPECT_EQ(Question(), "要 <color=green>覆盖</color> 当前存档吗？\n");
    Window<UI_Message_Controller>()->OnClickOK();
    EXPECT_EQ(page->view->存档日期[4]->text, "2026-12-29 09:00:00");
    EXPECT_NE(Bytes(SlotFile(5)), "damaged");
    // An empty slot is still asked about as a place to store in.
    page->view->存档按钮[5]->onClick.Invoke();
    EXPECT_EQ(Question(), "要存储在当前位置吗？\n");
}

TEST_F(SaveLoadFlowTest, AFailedSettingsWriteShowsItsTip) {
    Press(*menu, "游戏设置");
    auto* page = Page<UI_Setting_Controller>();
    ASSERT_NE(page, nullptr);
    {
        BrokenSaveFolder broken;
        page->Close();
    }
    EXPECT_TRUE(WindowOpen<UI_Tip_Controller>());
    EXPECT_EQ(Tip(), "<color=red>设置保存失败!</color>");

    Window<UI_Tip_Controller>()->OnClickOK();
    Press(*menu, "游戏设置");
    Page<UI_Setting_Controller>()->Close();  // a write that works says nothing
    EXPECT_FALSE(WindowOpen<UI_Tip_Controller>());
}

// Two games one after the other on one data folder.
class Game {
public:
    explicit Game(const std::string& dataDir) {
        Global::Clear();
        GameOptions o;
        o.headless = true;
        o.contentDir = testing_support::ContentDir();
        o.dataDir = dataDir;
        PrepareRuntime(e.rt(), o);
        LoadStartupScene(e.rt());
        driver = std::make_unique<engine::InputDriver>(e.rt());
        ok = driver->StepUntil([] { return Global::MAIN != nullptr; }, 900).satisfied;
    }
    ~Game() {
        driver.reset();
        Ostrel::UI::ScreenUtil::Reset();
        Global::Clear();
    }
    testing_support::HeadlessEngine e;
    std::unique_ptr<engine::InputDriver> driver;
    bool ok = false;
};

TEST(SavePageRestart, TheCurrentPageSurvivesARestart) {
    const std::string dir = testing_support::TempDir("restart");
    {
        Game first(dir);
        ASSERT_TRUE(first.ok);
        Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
        Global::SAVE->saveFromPrepare = true;
        auto* page = Global::UI->UI->Panel().Open<UI_Save_Controller>();
        ASSERT_NE(page, nullptr);
        page->view->向右翻页->onClick.Invoke();
        page->view->向右翻页->onClick.Invoke();
        EXPECT_EQ(page->view->页数->text, "第 3 / 4 页");
    }
    Game second(dir);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(Global::SAVE->CurrentPage(), 3);
    Global::SAVE->operateType = Feature_Save::EM_Operate_Type::Save;
    auto* page = Global::UI->UI->Panel().Open<UI_Save_Controller>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view->页数->text, "第 3 / 4 页");
    EXPECT_EQ(page->view->存档名称[0]->text, "无存档");
}

}  // namespace
}  // namespace menus_tests
