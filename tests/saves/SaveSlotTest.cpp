// Pins the save slots: the stored page (default 1, clamped to 1..SAVE_PAGE_MAX) and the slots of a
// page; counting across all pages of the current mode only; the titles; a camp save (player units
// only) and a level save (player units, then computer units with their AI settings and drops, the
// dead one too) written from the running game, listed with their titles and read back equal, in the
// binary and the JSON format, each mode blind to the other's files; overwriting in place; a failed
// write changing nothing; a damaged slot among good ones listed as unreadable, logged, its file left
// as it was; a FIFO or folder at a slot's name listed as unreadable without being opened; the refusal of a
// slot that names what the content does not have (a level outside 1..MAX_ACCESS_LEVEL, in the camp
// too, a negative turn, an unknown gender, AI mode or target, a deployed unit or a computer unit's
// march target off the map); clearing
// the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "Feature/Feature_Event.h"
#include "SaveFixture.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/render/Tilemap.h"

namespace saves_tests {
namespace {

class SaveSlotTest : public SaveTest {};

TEST_F(SaveSlotTest, PagesAreStoredClampedAndCoverSixteenSlots) {
    auto& prefs = eng->rt().prefs();
    EXPECT_EQ(save.CurrentPage(), 1);
    for (int n : {1, 16, 17, 33, 48, 49, 64, 65}) WriteFile("save_" + std::to_string(n) + ".ostrel", "x");
    WriteFile("save_2.json", "x");
    save.InitSaves();
    EXPECT_EQ(save.UnreadableSaves().size(), 2u);  // 1 and 16: the slots of page 1
    EXPECT_TRUE(save.UnreadableSaves().count(1) && save.UnreadableSaves().count(16));

    save.CurrentPage(3);
    EXPECT_EQ(prefs.GetInt("CURRENT_PAGE"), 3);
    save.InitSaves();
    std::vector<int> listed;
    for (const auto& [n, why] : save.UnreadableSaves()) listed.push_back(n);
    EXPECT_EQ(listed, (std::vector<int>{33, 48}));

    // Four pages of sixteen: slot 65 lies beyond them; the JSON file belongs to the other mode.
    EXPECT_EQ(save.GetSaveCount(), 7);
    for (auto [stored, page] : std::vector<std::pair<int, int>>{{0, 1}, {-5, 1}, {4, 4}, {99, 4}}) {
        prefs.SetInt("CURRENT_PAGE", stored);
        EXPECT_EQ(save.CurrentPage(), page) << stored;
    }
    save.CurrentPage(7);
    EXPECT_EQ(prefs.GetInt("CURRENT_PAGE"), 4);
}

TEST_F(SaveSlotTest, Titles) {
    Save inLevel, inCamp;
    inLevel.levelID = 2;
    inLevel.turnID = 5;
    inCamp.levelID = 2;
    EXPECT_EQ(Feature_Save::GetSaveTitle(&inLevel), "第 2 章 - 第 5 回合");
    EXPECT_EQ(Feature_Save::GetSaveTitle(&inCamp), "第 2 章 结束");
    EXPECT_EQ(Feature_Save::GetSaveTitle(nullptr), "无存档");
}

// Both formats, the same game.
class SaveFormatTest : public SaveTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Configure([](SO_Config& c) { c.JSON_SAVE_MODE = GetParam(); });
    }
    std::string Ext() const { return GetParam() ? ".json" : ".ostrel"; }
    std::string Other() const { return GetParam() ? ".ostrel" : ".json"; }
};

TEST_P(SaveFormatTest, CampAndLevelSavesAreListedWithTitlesAndReadBackEqual) {
    // The camp: the party only, even with a computer unit still registered.
    Progress(2, 0);
    Enter(Party(), false);
    roles.NewRole(RobotRecord(EM_Role::Soldier_剑士, EM_Faction::敌人, {9, 6}), false);
    save.SaveByID(3);
    const Save camp = Expected(2, 0, Party());
    EXPECT_EQ(save.Saves().At(3), camp);

    // A level: the party, then the computer units, the dead one with them.
    roles.Clear();
    Progress(2, 5);
    Enter(Party(), true);
    Enter(Computer(), true);
    save.SaveByID(5);
    std::vector<SaveRole> all = Party();
    for (const SaveRole& r : Computer()) all.push_back(r);
    const Save level = Expected(2, 5, all);
    EXPECT_EQ(save.Saves().At(5), level);

    EXPECT_TRUE(std::filesystem::exists(SlotPath("save_3" + Ext())));
    EXPECT_FALSE(std::filesystem::exists(SlotPath("save_3" + Other())));

    Feature_Save reader;
    reader.InitSaves();
    EXPECT_EQ(reader.Saves().Keys(), (std::vector<int>{3, 5}));
    EXPECT_EQ(reader.Saves().At(3), camp);
    EXPECT_EQ(reader.Saves().At(5), level);
    EXPECT_TRUE(reader.UnreadableSaves().empty());
    EXPECT_EQ(reader.GetSlotTitle(3), "第 2 章 结束");
    EXPECT_EQ(reader.GetSlotTitle(5), "第 2 章 - 第 5 回合");
    EXPECT_EQ(reader.GetSlotTitle(4), "无存档");
    EXPECT_EQ(reader.GetSaveCount(), 2);

    // Units remade from what was read write the same records again.
    roles.Clear();
    for (const SaveRole& r : reader.Saves().At(5).roles) roles.NewRole(r, true);
    save.SaveByID(6);
    EXPECT_EQ(save.Saves().At(6).roles, level.roles);

    // Overwriting slot 5 replaces the record in place and the file whole.
    Progress(2, 6);
    roles.Clear();
    Enter(Party(), true);
    save.SaveByID(5);
    EXPECT_EQ(save.Saves().Keys(), (std::vector<int>{3, 5, 6}));
    reader.InitSaves();
    EXPECT_EQ(reader.Saves().At(5), Expected(2, 6, Party()));

    save.Delete(5);
    EXPECT_FALSE(std::filesystem::exists(SlotPath("save_5" + Ext())));
    EXPECT_TRUE(save.Saves().contains(5));  // the page refreshes itself

    // The other mode sees none of these slots.
    Configure([](SO_Config& c) { c.JSON_SAVE_MODE = !c.JSON_SAVE_MODE; });
    reader.InitSaves();
    EXPECT_TRUE(reader.Saves().empty());
    EXPECT_EQ(reader.GetSaveCount(), 0);
    save.Delete(3);
    Configure([](SO_Config& c) { c.JSON_SAVE_MODE = !c.JSON_SAVE_MODE; });
    EXPECT_TRUE(std::filesystem::exists(SlotPath("save_3" + Ext())));
}

TEST_P(SaveFormatTest, ADamagedSlotIsListedAsUnreadableAndLeftAlone) {
    Progress(1, 2);
    Enter(Party(), true);
    for (int n : {1, 2, 3, 4}) save.SaveByID(n);
    const std::string good = ReadFile("save_1" + Ext());
    const std::string damaged = good.substr(0, good.size() / 2);
    WriteFile("save_2" + Ext(), damaged);
    WriteFile("save_4" + Ext(), "");

    engine::LogCapture log;
    Feature_Save reader;
    reader.InitSaves();
    EXPECT_EQ(reader.Saves().Keys(), (std::vector<int>{1, 3}));
    std::vector<int> bad;
    for (const auto& [n, why] : reader.UnreadableSaves()) bad.push_back(n);
    EXPECT_EQ(bad, (std::vector<int>{2, 4}));
    EXPECT_EQ(reader.GetSlotTitle(2), "存档已损坏");
    EXPECT_EQ(reader.GetSlotTitle(1), "第 1 章 - 第 2 回合");
    EXPECT_TRUE(log.Contains("存档 save_2" + Ext() + " 无法读取: "));
    EXPECT_TRUE(log.Contains("存档 save_4" + Ext() + " 无法读取: "));
    EXPECT_EQ(ReadFile("save_2" + Ext()), damaged);
    EXPECT_EQ(reader.GetSaveCount(), 4);

    // Saving over it, on purpose, makes it a slot again.
    reader.SaveByID(2);
    EXPECT_EQ(reader.GetSlotTitle(2), "第 1 章 - 第 2 回合");
    EXPECT_FALSE(reader.UnreadableSaves().count(2));
}

TEST_P(SaveFormatTest, ASlotThatIsNotAFileIsListedAsUnreadableUnopened) {
    Progress(1, 2);
    Enter(Party(), true);
    save.SaveByID(1);
    ASSERT_EQ(::mkfifo(SlotPath("save_2" + Ext()).c_str(), 0644), 0);
    std::filesystem::create_directory(SlotPath("save_3" + Ext()));
    engine::LogCapture log;
    Feature_Save reader;
    reader.InitSaves();  // opening the FIFO for reading would wait here for a writer
    EXPECT_EQ(reader.Saves().Keys(), (std::vector<int>{1}));
    EXPECT_EQ(reader.UnreadableSaves().at(2), "not a regular file: " + SlotPath("save_2" + Ext()));
    EXPECT_EQ(reader.UnreadableSaves().at(3), "not a regular file: " + SlotPath("save_3" + Ext()));
    EXPECT_TRUE(log.Contains("存档 save_2" + Ext() + " 无法读取: not a regular file: "));
    EXPECT_TRUE(std::filesystem::is_fifo(SlotPath("save_2" + Ext())));
    EXPECT_EQ(reader.GetSaveCount(), 3);
}

TEST_P(SaveFormatTest, AFailedWriteChangesNothing) {
    Progress(1, 2);
    Enter(Party(), true);
    save.SaveByID(1);
    std::filesystem::create_directories(SlotPath("save_2" + Ext()) + "/in-the-way");
    EXPECT_THROW(save.SaveByID(2), std::runtime_error);
    EXPECT_EQ(save.Saves().Keys(), (std::vector<int>{1}));
    data.Money = 1;
    std::filesystem::remove_all(SlotPath("save_1" + Ext()));
    std::filesystem::create_directories(SlotPath("save_1" + Ext()) + "/in-the-way");
    EXPECT_THROW(save.SaveByID(1), std::runtime_error);
    EXPECT_EQ(save.Saves().At(1).money, 4321);
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveFormatTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Json" : "Binary"; });

TEST_F(SaveSlotTest, ASlotNamingWhatTheContentLacksIsRefusedWhole) {
    Progress(1, 2);
    Enter(Party(), true);
    Enter(Computer(), true);
    save.SaveByID(1);
    const Save good = save.Saves().At(1);
    std::string message;
    EXPECT_TRUE(Feature_Save::CheckSave(good, message));
    EXPECT_EQ(message, "");

    struct Case {
        const char* what;
        void (*spoil)(Save&);
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no version", [](Save& s) { s.version.clear(); }, "旧版本存档已不再支持！"},
        {"level", [](Save& s) { s.levelID = 900; }, "错误！存档中的关卡 900 不存在, 你是不是修改存档了？！"},
        {"warehouse item", [](Save& s) { s.wareHouse[1].databaseID = EM_Item(5000); },
         "错误！存档中的道具 5000 不存在, 你是不是修改存档了？！"},
        {"character", [](Save& s) { s.roles[4].databaseID = EM_Role(4321); },
         "错误！存档中的角色 4321 不存在, 你是不是修改存档了？！"},
        {"package item", [](Save& s) { s.roles[0].package[1].databaseID = EM_Item(-3); },
         "错误！存档中的道具 -3 不存在, 你是不是修改存档了？！"},
        {"drop", [](Save& s) { s.roles[3].drops[0].id = EM_Item(777); },
         "错误！存档中的道具 777 不存在, 你是不是修改存档了？！"},
        {"skill", [](Save& s) { s.roles[2].learnedSkills[0] = EM_Skill(88); },
         "错误！存档中角色 里奥 的技能 88 不存在, 你是不是修改存档了？！"},
        {"faction", [](Save& s) { s.roles[5].faction = EM_Faction(9); },
         "错误！存档中角色 Soldier_射手 的阵营 9 不存在, 你是不是修改存档了？！"},
        {"level 0", [](Save& s) { s.levelID = 0; }, "错误！存档中的关卡 0 不存在, 你是不是修改存档了？！"},
        {"level -1", [](Save& s) { s.levelID = -1; }, "错误！存档中的关卡 -1 不存在, 你是不是修改存档了？！"},
        {"level beyond the last", [](Save& s) { s.levelID = SO_Config::CONFIG->MAX_ACCESS_LEVEL + 1; },
         "错误！存档中的关卡 4 不存在, 你是不是修改存档了？！"},
        {"huge level", [](Save& s) { s.levelID = INT_MAX; },
         "错误！存档中的关卡 2147483647 不存在, 你是不是修改存档了？！"},
        {"camp level -1", [](Save& s) { s.turnID = 0, s.levelID = -1; },
         "错误！存档中的关卡 -1 不存在, 你是不是修改存档了？！"},
        {"camp level beyond the last", [](Save& s) { s.turnID = 0, s.levelID = 4; },
         "错误！存档中的关卡 4 不存在, 你是不是修改存档了？！"},
        {"negative turn", [](Save& s) { s.turnID = INT_MIN; },
         "错误！存档中的回合 -2147483648 不存在, 你是不是修改存档了？！"},
        {"gender", [](Save& s) { s.roles[1].gender = EM_Gender(7); },
         "错误！存档中角色 艾莉 的性别 7 不存在, 你是不是修改存档了？！"},
        {"AI mode", [](Save& s) { s.roles[3].subRobotActionType = EM_RobotActionType(12); },
         "错误！存档中角色 Soldier_剑士 的行动模式 12 不存在, 你是不是修改存档了？！"},
        {"locked target", [](Save& s) { s.roles[4].lockTarget = EM_Role(-8); },
         "错误！存档中角色 Soldier_战士 的锁定目标 -8 不存在, 你是不是修改存档了？！"},
        {"cell left of the map", [](Save& s) { s.roles[0].cellPos = {-1, 3}; },
         "错误！存档中角色 齐格菲 的位置 (-1, 3) 不在地图上, 你是不是修改存档了？！"},
        {"cell below the map", [](Save& s) { s.roles[4].cellPos = {2, INT_MAX}; },
         "错误！存档中角色 Soldier_战士 的位置 (2, 2147483647) 不在地图上, 你是不是修改存档了？！"},
        {"march target off the map", [](Save& s) { s.roles[3].onlyMoveTarget = {INT_MIN, 0}; },
         "错误！存档中角色 Soldier_剑士 的目的地 (-2147483648, 0) 不在地图上, 你是不是修改存档了？！"},
    };
    for (const Case& c : cases) {
        Save spoilt = good;
        c.spoil(spoilt);
        engine::LogCapture log;
        EXPECT_FALSE(Feature_Save::CheckSave(spoilt, message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
    }
    // A camp slot names the level just won, the last one included; its units stand on no map, and
    // a dead unit or one left off the map may keep any cell.
    Save camp = good;
    camp.turnID = 0;
    camp.levelID = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
    camp.roles[0].cellPos = {-5, 900};
    EXPECT_TRUE(Feature_Save::CheckSave(camp, message));
    Save fallen = good;
    fallen.roles[5].cellPos = {-5, 900};
    ASSERT_FALSE(fallen.roles[5].isGoMap);
    EXPECT_TRUE(Feature_Save::CheckSave(fallen, message));
}

TEST_F(SaveSlotTest, ResettingTheGameRemovesEveryUnitAndTheMap) {
    Progress(1, 2);
    Enter(Party(), true);
    Enter(Computer(), true);
    roles.SetCurrentRoleID(2);
    save.ResetGame();
    EXPECT_TRUE(roles.Players().empty());
    EXPECT_TRUE(roles.Robots().empty());
    EXPECT_EQ(roles.MaxRoleID(), 0);
    EXPECT_EQ(roles.CurrentRoleID, Global::MIN);
    EXPECT_EQ(map.tilemapTerrainBackground->tileCount(), 0u);
}

// The level's event pairs: written from the event feature's table in its order, read back equal,
// restored into the table; a slot naming an event the level does not have is refused whole.
TEST_P(SaveFormatTest, LevelEventPairsAreWrittenReadBackAndChecked) {
    Feature_Event events;
    Global::EVENT = &events;
    events.gameEvents.Set(7, std::make_shared<Feature_Event::GameEvent>(Feature_Event::GameEvent{7, 2}));
    events.gameEvents.Set(3, std::make_shared<Feature_Event::GameEvent>(Feature_Event::GameEvent{3, 0}));
    Progress(1, 4);
    Enter(Party(), true);
    save.SaveByID(2);
    const std::vector<SaveVector2Int> pairs = {{7, 2}, {3, 0}};
    EXPECT_EQ(save.Saves().At(2).levelEvents, pairs);
    Feature_Save reader;
    reader.InitSaves();
    EXPECT_EQ(reader.Saves().At(2).levelEvents, pairs);

    // Level 1's event records in the content have neither of these IDs.
    std::string message;
    engine::LogCapture log;
    EXPECT_FALSE(Feature_Save::CheckSave(reader.Saves().At(2), message));
    EXPECT_EQ(message, "错误！关卡 1 中无法找到事件 7, 你是不是修改存档了？！");
    Save none = reader.Saves().At(2);
    none.levelEvents.clear();
    EXPECT_TRUE(Feature_Save::CheckSave(none, message));

    // The fresh form starts from the level's own records, each fired 0 times.
    events.Init();
    EXPECT_EQ(events.gameEvents.Keys(), (std::vector<int>{1, 2, 3, 4, 5}));  // 5: the tutorial
    for (const auto& [id, e] : events.gameEvents) EXPECT_EQ(e->handleCount, 0);
    Global::EVENT = nullptr;
}

}  // namespace
}  // namespace saves_tests
