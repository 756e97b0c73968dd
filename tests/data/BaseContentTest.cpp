// Pins the game's base content as loaded from content/: every table fills with the expected counts,
// the content validates without a single issue, enumeration names print exactly as written, palettes
// are keyed "{job}_{faction}", the configuration is complete, and the step cost of move type 无 is
// 999999 whatever the terrain.
#include <gtest/gtest.h>

#include <set>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Role.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_AudioClip.h"
#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_RobotAction_Type.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "DataBase/SO_StealData.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

// Loads the content folder once for the whole suite, and each test then only reads what that load
// left behind. The state is shared in two places: the static tables behind each DB() call, which
// ContentDatabase::Load fills, and result_, which keeps the issues and overlay tiles the load
// returned. Clearing the tables before the load and again after the last test keeps the suite from
// mixing with whatever other suites in the same process put into them. A test that changed a
// record would change it for the tests after it.
class BaseContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ContentDatabase::ClearAll();
        // The source lives only until the set-up returns; the tests read the tables and result_
        // and don't go back to the folder.
        DirectoryContentSource source(testing_support::ContentDir());
        result_ = new ContentDatabase::Result(ContentDatabase::Load(source, true));
    }
    static void TearDownTestSuite() {
        delete result_;
        ContentDatabase::ClearAll();
    }
    static ContentDatabase::Result* result_;
};
ContentDatabase::Result* BaseContent::result_ = nullptr;

TEST_F(BaseContent, ValidatesWithoutIssues) {
    // Joins the issues into one text, so a failing run lists them all at once.
    std::string all;
    for (auto& i : result_->issues) all += i.Text() + "\n";
    EXPECT_TRUE(result_->issues.empty()) << all;
    // Asserted rather than expected, because the lines below index and dereference these tiles.
    ASSERT_EQ(result_->overlayTiles.size(), 21u);
    for (auto& t : result_->overlayTiles) EXPECT_NE(t, nullptr);
    EXPECT_EQ(result_->overlayTiles[0]->animatedSprites.size(), 2u);  // the cursor is animated
}

TEST_F(BaseContent, EveryTableFillsWithTheExpectedCount) {
    // Adding or removing an asset of one of these kinds means changing its number here; the table
    // name is printed with a mismatch.
    struct Case {
        const char* table;
        size_t got, expected;
    } cases[] = {
        {"SO_Role", SO_Role::DB().size(), 104},        {"SO_Item", SO_Item::DB().size(), 146},
        {"SO_Job", SO_Job::DB().size(), 30},           {"SO_Item_Type", SO_Item_Type::DB().size(), 13},
        {"SO_Skill", SO_Skill::DB().size(), 28},       {"SO_Bonus", SO_Bonus::DB().size(), 21},
        {"SO_Affix", SO_Affix::DB().size(), 13},       {"SO_Tile_Info", SO_Tile_Info::DB().size(), 17},
        {"SO_Tile", SO_Tile::DB().size(), 16},         {"SO_RobotAction_Type", SO_RobotAction_Type::DB().size(), 7},
        {"SO_StealData", SO_StealData::DB().size(), 103}, {"SO_ColorChart", SO_ColorChart::DB().size(), 120},
        {"SO_Level", SO_Level::DB().size(), 3},        {"SO_Map", SO_Map::DB().size(), 3},
        {"SO_AudioClip", SO_AudioClip::DB().size(), 46},  // 12 music tracks, 30 effects, 4 jingles
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.table;
    // These match the SO_Role and SO_Item rows above, so a member added to either enumeration
    // without its asset breaks the agreement.
    EXPECT_EQ(EnumCount<EM_Role>(), 104u);
    EXPECT_EQ(EnumCount<EM_Item>(), 146u);
}

TEST_F(BaseContent, TablesEnumerateInDeliveryOrder) {
    // Assets are delivered sorted by path; their files are numbered so that this is value order.
    int last = -1;
    // Starting from -1 lets a first id of 0 pass, and the strict comparison refuses a repeated id
    // as well as a falling one.
    for (auto& [id, skill] : SO_Skill::DB()) {
        EXPECT_GT(static_cast<int>(id), last);
        last = static_cast<int>(id);
    }
    EXPECT_EQ(SO_Skill::DB().begin()->second->file, "data/skills/Skill_00.json");
}

TEST_F(BaseContent, NamesPrintExactlyAsWritten) {
    EXPECT_EQ(EnumName(EM_Role::Elite_装甲兵), "Elite_装甲兵");
    EXPECT_EQ(EnumName(EM_Role::耶克撒_法皇), "耶克撒_法皇");
    EXPECT_EQ(EnumName(EM_Item::技能书_连击封印), "技能书_连击封印");
    // The values have gaps: there are 146 items, yet this one is 226, so a member's number can't
    // be taken from its position.
    EXPECT_EQ(static_cast<int>(EM_Item::技能书_连击封印), 226);
    EXPECT_EQ(EnumName(static_cast<EM_Item>(227)), "227");  // no member: its number, as the runtime prints it
    EXPECT_EQ(SO_Role::DB().At(EM_Role::齐格菲)->roleName, "齐格菲");
    EXPECT_EQ(SO_Item::DB().At(EM_Item::记忆之书)->名称, "记忆之书");
}

TEST_F(BaseContent, PalettesAreKeyedByJobAndFactionNames) {
    EXPECT_EQ(SO_ColorChart::KeyOf(EM_Job::剑士, EM_Faction::敌人), "剑士_敌人");
    // Find gives a pointer to the table's entry, or null when the key is absent, hence the extra
    // dereference below.
    const auto* chart = SO_ColorChart::DB().Find("剑士_敌人");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ((*chart)->job, EM_Job::剑士);
    EXPECT_EQ((*chart)->faction, EM_Faction::敌人);
    const auto& job = SO_Job::DB().At(EM_Job::剑士);
    // The job must refer to the very palette the table holds, not to an equal copy.
    EXPECT_EQ(job->颜色映射表敌人, *chart);
    ASSERT_NE(job->颜色映射表敌人待机, nullptr);  // reached by name, not by label
    EXPECT_EQ(job->颜色映射表敌人待机->name, "Palette_03_3_Idle");
    // The enemy's idle palette must have as many entries as the player's normal one.
    EXPECT_EQ(job->颜色映射表敌人待机->colorChart.size(), job->颜色映射表玩家->colorChart.size());
}

TEST_F(BaseContent, ReferencesAreResolved) {
    const auto& sword = SO_Item::DB().At(EM_Item::破法之剑);
    ASSERT_NE(sword->类型, nullptr);
    EXPECT_EQ(sword->类型->id, EM_ItemType::剑);
    // Stops here on any other count, since the next line reads the first element.
    ASSERT_EQ(sword->特殊效果.size(), 1u);
    EXPECT_EQ(sword->特殊效果[0]->ID, EM_Affix::魔法克制);
    const auto& hero = SO_Role::DB().At(EM_Role::齐格菲);
    EXPECT_EQ(hero->jobBefore->id, EM_Job::剑士);
    EXPECT_EQ(hero->jobAfter->id, EM_Job::剑圣);
    for (auto& [id, job] : SO_Job::DB()) EXPECT_GE(job->weaponList.size(), 4u) << job->jobName;
    const auto& level = SO_Level::DB().At(1);
    ASSERT_FALSE(level->newRoles.empty());
    EXPECT_EQ(level->newRoles[0]->items[0]->id, EM_Item::铁剑);
}

TEST_F(BaseContent, ConfigurationIsComplete) {
    ASSERT_NE(SO_Config::CONFIG, nullptr);
    EXPECT_EQ(SO_Config::CONFIG->masks.size(), 14u);
    EXPECT_GT(SO_Config::CONFIG->MAX_LEVEL, 0);
    EXPECT_EQ(SO_Config::CONFIG->musicPrepare, "BGM_Prepare");
}

TEST_F(BaseContent, LevelOneMapUsesEveryTerrainKind) {
    const auto& map = SO_Map::DB().At(1);
    EXPECT_EQ(map->size, (Vector2Int{25, 20}));
    // A set keeps each terrain kind once, however many of the 25 x 20 = 500 cells show it; each
    // cell leads by its tile name to the SO_Tile that holds its terrain.
    std::set<EM_Tile> used;
    for (int y = 0; y < map->size.y; ++y)
        for (int x = 0; x < map->size.x; ++x) used.insert(SO_Tile::DB().At(map->Get(x, y)->tileName)->defaultTerrainType);
    EXPECT_EQ(used.size(), EnumCount<EM_Tile>() - 1);  // all but 无
}

TEST_F(BaseContent, MoveTypeNoneIsImpassableEverywhere) {
    for (auto& [id, info] : SO_Tile_Info::DB()) {
        EXPECT_EQ(info->cost[EM_MoveType::无], 999999) << info->tileName;
        // Indexing with the raw number 8 must give the same cost as 无.
        EXPECT_EQ(info->cost[static_cast<EM_MoveType>(8)], 999999);
    }
    const auto& plain = SO_Tile_Info::DB().At(EM_Tile::平地)->cost;
    // Compared with the named fields instead of numbers, so this checks which field the index
    // picks and still holds when the costs of plain ground change.
    EXPECT_EQ(plain[EM_MoveType::轻装甲], plain.lightArmor);
    EXPECT_EQ(plain[EM_MoveType::天马], plain.pegasus);
    EXPECT_EQ(SO_Tile_Info::DB().At(EM_Tile::河流)->cost[EM_MoveType::海贼], 2);
}

}  // namespace
