// Pins the loading rules on small content folders: a later asset with a duplicate key replaces the
// earlier one silently (delivery is by path), a label without assets gives an empty table, two files
// with one address are refused naming both (an image and its sheet description are one address),
// and damaged content fails with the file and the field named (wrong type, unknown field,
// enumeration out of range, broken reference, missing configuration field). Also the terrain lookup against the linear search it replaces.
#include <gtest/gtest.h>

#include <random>

#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Skill.h"
#include "data/ContentFixture.h"

using namespace Marovane::Runtime;
using data_tests::ContentFolder;

namespace {

// The content tables are static and outlive a test, so they are emptied on both sides of each one.
// Without this, size checks such as the one for a single item would also count what an earlier
// test collected.
struct Fresh : ::testing::Test {
    void SetUp() override { ContentDatabase::ClearAll(); }
    void TearDown() override { ContentDatabase::ClearAll(); }
};

using Loader = Fresh;

// The two files write the same key differently, one by member name and the other by number. The
// single entry afterwards shows that both forms resolve to one id before the table is filled.
TEST_F(Loader, DuplicateKeyKeepsTheLaterAssetSilently) {
    ContentFolder c("dup");
    c.File("items/_labels.json", R"(["SO_Item"])")
        .File("items/a_first.json", R"({"id": "铁剑", "名称": "先到的"})")
        .File("items/b_second.json", R"({"id": 1, "名称": "后到的"})");
    DirectoryContentSource source(c.Root());
    LabelReference label;
    // Collect also writes the label it searched for into the reference passed in, which is why the
    // label starts out blank.
    SO_Item::Collect(source, label);
    EXPECT_EQ(label.labelString, "SO_Item");
    ASSERT_EQ(SO_Item::DB().size(), 1u);
    EXPECT_EQ(SO_Item::DB().At(EM_Item::铁剑)->名称, "后到的");
    // The asset's name comes from its file name without folder or extension, so it shows which of
    // the two files won.
    EXPECT_EQ(SO_Item::DB().At(EM_Item::铁剑)->name, "b_second");
}

TEST_F(Loader, LabelWithoutAssetsGivesAnEmptyTable) {
    ContentFolder c("empty");
    c.File("other/x.json", R"({"id": 0})");
    DirectoryContentSource source(c.Root());
    LabelReference label;
    SO_Skill::Collect(source, label);
    EXPECT_TRUE(SO_Skill::DB().empty());
}

TEST_F(Loader, OwnLabelsJoinTheFolderLabels) {
    ContentFolder c("ownlabels");
    c.File("misc/skill.json", R"({"$labels": ["SO_Skill"], "ID": "二连击", "displayName": "二连击"})");
    DirectoryContentSource source(c.Root());
    LabelReference label;
    SO_Skill::Collect(source, label);
    ASSERT_EQ(SO_Skill::DB().size(), 1u);
    EXPECT_EQ(SO_Skill::DB().At(EM_Skill::二连击)->displayName, "二连击");
}

// The address is the bare file name, so different folders do not keep two files apart. The clash
// is found while the source is being constructed, before anything is collected; the error's file
// is the first one and the message names the second.
TEST_F(Loader, TwoFilesWithOneAddressAreRefused) {
    ContentFolder c("sameaddress");
    c.File("a/GameConfig.json", "{}").File("b/GameConfig.json", "{}");
    try {
        DirectoryContentSource source(c.Root());
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "a/GameConfig.json");
        EXPECT_NE(std::string(e.what()).find("b/GameConfig.json"), std::string::npos);
    }
}

// This is the permitted exception to the refusal of shared addresses: both ".png" and
// ".sheet.json" are cut off, leaving tile_平地 for the pair, and construction must not throw.
TEST_F(Loader, ASheetDescriptionSharesItsImagesAddress) {
    ContentFolder c("sheet");
    c.File("art/terrain/tile_平地.png", "png").File("art/terrain/tile_平地.sheet.json", R"({"sprites": []})");
    DirectoryContentSource source(c.Root());
    EXPECT_TRUE(source.HasArt());
    EXPECT_TRUE(source.HasAddress("tile_平地"));
}

TEST_F(Loader, DamagedAssetsNameTheFileAndTheField) {
    // The field is a path into the JSON: list entries count from 0 in brackets, so the 99 after 追击
    // is 特殊效果[1], and nested members follow a dot. It is empty when the file as a whole is at
    // fault.
    struct Case {
        const char* json;
        const char* field;
        const char* message;
    } cases[] = {
        {R"({"id": "铁剑", "攻击力": "强"})", "攻击力", "expected a whole number"},
        {R"({"id": "铁剑", "攻击": 5})", "攻击", "unknown field"},
        {R"({"id": 300})", "id", "300 is no member of EM_Item"},
        {R"({"id": "不存在"})", "id", "\"不存在\" is no member of EM_Item"},
        {R"({"id": 1, "特殊效果": ["追击", 99]})", "特殊效果[1]", "99 is no member of EM_Affix"},
        {R"({"id": 1, "要求属性": {"力量": 1.5}})", "要求属性.力量", "expected a whole number"},
        {R"([1, 2])", "", "expected a JSON object"},
        {R"({"id": 1,)", "", "is not valid JSON"},
    };
    for (auto& k : cases) {
        // The fixture clears only around the whole test, so each row has to start from empty
        // tables itself.
        ContentDatabase::ClearAll();
        ContentFolder c("damaged");
        c.File("items/_labels.json", R"(["SO_Item"])").File("items/Item_001.json", k.json);
        DirectoryContentSource source(c.Root());
        LabelReference label;
        try {
            SO_Item::Collect(source, label);
            // ADD_FAILURE records the failure and goes on, so the remaining rows still run; FAIL
            // would leave the test here.
            ADD_FAILURE() << k.json << ": no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "items/Item_001.json") << k.json;
            EXPECT_EQ(e.Field(), k.field) << k.json;
            EXPECT_EQ(e.Message(), k.message) << k.json;
        }
    }
}

TEST_F(Loader, ConfigurationRefusesAMissingField) {
    ContentFolder c("config");
    c.File("GameConfig.json", R"({"APP_VERSION": "1"})");
    DirectoryContentSource source(c.Root());
    try {
        SO_Config::Load(source);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "GameConfig.json");
        EXPECT_EQ(e.Field(), "JSON_SAVE_MODE");
        EXPECT_EQ(e.Message(), "missing");
    }
    // A refused configuration must not be left half filled for others to read, so the shared
    // pointer stays null.
    EXPECT_EQ(SO_Config::CONFIG, nullptr);
}

TEST_F(Loader, BrokenReferenceIsReportedWithFileAndField) {
    ContentFolder c("broken");
    c.File("jobs/_labels.json", R"(["SO_Job"])")
        .File("jobs/Job_00.json", R"({"id": "无", "weaponList": ["剑", "无", "无", "无"], "skillList": ["必杀"]})");
    DirectoryContentSource source(c.Root());
    LabelReference label;
    // Collecting accepts the broken references, since what they point to may be loaded later. Link
    // checks them afterwards and returns a list instead of throwing, so one run can report several
    // problems.
    SO_Job::Collect(source, label);
    auto issues = ContentDatabase::Link(source);
    // Looks for one issue at any position in the list, so the order of the issues and further ones
    // do not matter to the test.
    auto has = [&](const std::string& field, const std::string& message) {
        for (auto& i : issues)
            if (i.file == "jobs/Job_00.json" && i.field == field && i.message == message) return true;
        return false;
    };
    EXPECT_TRUE(has("weaponList[0]", "\"剑\" has no asset"));
    EXPECT_TRUE(has("skillList[0]", "\"必杀\" has no asset"));
    EXPECT_TRUE(has("颜色映射表玩家", "missing"));
}

// The answer of the terrain lookup as the linear search gives it.
const Database_TileInfo* Linear(const SO_Map& map, int x, int y) {
    // The first record wins when several share a cell, and the pointer returned leads into
    // algorithmTiles, so comparing pointers tells duplicates apart.
    for (auto& t : map.algorithmTiles)
        if (t.positionX == x && t.positionY == y) return &t;
    return nullptr;
}

TEST(TerrainLookup, MatchesTheLinearSearchIncludingGapsDuplicatesAndOutsideCells) {
    // The fixed seed gives the same maps on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        SO_Map map;
        // Sizes run from 1 to 8 while records lie between -2 and 9, so some fall outside the map.
        // The queries below go from -3 to 10, one cell beyond the records on each side.
        map.size = {1 + int(rng() % 8), 1 + int(rng() % 8)};
        int n = int(rng() % 80);
        for (int i = 0; i < n; ++i)
            map.algorithmTiles.push_back({int(rng() % 12) - 2, int(rng() % 12) - 2, "t" + std::to_string(i)});
        // The index is built after the last record is added, because a growing vector may move its
        // elements.
        map.BuildIndex();
        for (int y = -3; y < 11; ++y)
            for (int x = -3; x < 11; ++x) ASSERT_EQ(map.Get(x, y), Linear(map, x, y)) << x << "," << y;
    }
    SO_Map empty;
    empty.size = {3, 3};
    empty.BuildIndex();
    EXPECT_EQ(empty[(Vector2Int{1, 1})], nullptr);  // a cell of the map without a record
}

}  // namespace
