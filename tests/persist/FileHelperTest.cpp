// Pins the save folder and the two file helpers: the folder under the data root, cached paths, the
// empty-name error (after which nothing is touched), reads and deletes that never create a file,
// shorter writes over longer files, trailing bytes after the stream's end, the JSON byte-order mark
// and text form, the list and dictionary wrappers, and full save slots through both formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;
namespace fs = std::filesystem;

namespace {

using persist_test::ReadAll;
using persist_test::WriteAll;

// Gives each test the two file helpers over a save folder set up for it, and checks results both
// through the helpers and by reading the folder directly. The helpers and SavePathHelper are
// reached through Instance(), so the data root and the cached paths are state shared by the whole
// process; a test that counts cached paths must compare against a baseline, not zero.
class FileHelpers : public ::testing::Test {
protected:
    // The data root must be set before SaveFolderPath is asked, because the folder is derived from
    // it; the other way round, folder would name a place under the previous root.
    void SetUp() override {
        root = testing_support::TempDir("persist");
        SavePathHelper::SetDataRoot(root);
        folder = fs::path(SavePathHelper::Instance().SaveFolderPath());
    }
    // Counts the folder's direct entries of any type without descending; the {} argument is the
    // end iterator.
    size_t FileCount() const { return size_t(std::distance(fs::directory_iterator(folder), {})); }

    std::string root;
    fs::path folder;
};

TEST_F(FileHelpers, FolderIsSavesUnderTheDataRoot) {
    EXPECT_EQ(SavePathHelper::Instance().SaveFolderPath(), root + "/Saves/");
    EXPECT_TRUE(fs::is_directory(folder));
    auto& paths = SavePathHelper::Instance();
    // Paths cached by earlier tests may still be here, so only the growth counts: "a.ostrel" set
    // twice adds one entry, and "b.ostrel" makes it two.
    size_t before = paths.CachedPathCount();
    ASSERT_TRUE(paths.SetSaveFilePath("a.ostrel"));
    ASSERT_TRUE(paths.SetSaveFilePath("a.ostrel"));
    EXPECT_EQ(paths.CachedPathCount(), before + 1);
    EXPECT_EQ(paths.SaveFilePath(), root + "/Saves/a.ostrel");
    ASSERT_TRUE(paths.SetSaveFilePath("b.ostrel"));
    EXPECT_EQ(paths.CachedPathCount(), before + 2);
    // Choosing a path creates no file.
    EXPECT_EQ(FileCount(), 0u);
}

// An absolute XDG_DATA_HOME gets "ostrel" appended, while a relative one is ignored in favour of
// .local/share/ostrel under HOME. The root set in SetUp stays in force throughout, as DataRoot
// shows.
TEST_F(FileHelpers, XdgDefaultRoot) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards old
    // serves only to tell a variable that was unset from one that was set, so that the right state
    // is restored for later tests.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    EXPECT_EQ(SavePathHelper::DefaultDataRoot(), fs::path(root + "/xdg/ostrel"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(SavePathHelper::DefaultDataRoot(), fs::path(home) / ".local/share/ostrel");
    }
    EXPECT_EQ(SavePathHelper::DataRoot(), fs::path(root));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(FileHelpers, ReadingAndDeletingCreateNothing) {
    auto& bin = BinaryHelper::Instance();
    auto& json = JsonHelper::Instance();
    EXPECT_FALSE(bin.Exists("save_1.ostrel"));
    // A missing file is reported differently by the two formats: the binary helper throws, the
    // JSON helper returns nullopt. Callers must handle both.
    EXPECT_THROW(bin.Load<Save>("save_1.ostrel"), SerializeError);
    EXPECT_EQ(json.Load<Save>("save_1.json"), std::nullopt);
    bin.Delete("save_1.ostrel");
    json.Delete("save_1.json");
    EXPECT_EQ(FileCount(), 0u);

    bin.Save("save_1.ostrel", Setting{});
    EXPECT_TRUE(bin.Exists("save_1.ostrel"));
    bin.Delete("save_1.ostrel");
    EXPECT_FALSE(bin.Exists("save_1.ostrel"));
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(FileHelpers, EmptyNameIsReportedAndTouchesNothing) {
    engine::LogCapture cap;
    auto& bin = BinaryHelper::Instance();
    // A valid save first, so that there is a current path and one file which the empty-name calls
    // could wrongly change.
    bin.Save("x.ostrel", Setting{});
    auto& paths = SavePathHelper::Instance();
    std::string last = paths.SaveFilePath();
    bin.Save("", Setting{});
    EXPECT_EQ(bin.Load<Setting>(""), std::nullopt);
    bin.Delete("");
    JsonHelper::Instance().Save("", Setting{});
    EXPECT_EQ(JsonHelper::Instance().Load<Setting>(""), std::nullopt);
    EXPECT_FALSE(bin.Exists(""));
    EXPECT_EQ(paths.SaveFilePath(), last);
    EXPECT_EQ(FileCount(), 1u);
    int errors = 0;
    for (const auto& l : cap.Lines())
        if (l.level == engine::LogLevel::Error && l.text.ends_with("SaveHelper : 参数为空!")) ++errors;
    // Save, Load and Delete on the binary helper plus Save and Load on the JSON helper make five;
    // Exists("") returns false without logging this error.
    EXPECT_EQ(errors, 5);
}

TEST_F(FileHelpers, ShorterSaveLeavesExactlyTheNewLength) {
    auto& bin = BinaryHelper::Instance();
    bin.Save("s.ostrel", persist_test::FullSave(4, 4));
    // Guards the test itself: unless the first file is longer than the 347 bytes of a Setting, the
    // second save could not reveal a leftover tail.
    ASSERT_GT(fs::file_size(folder / "s.ostrel"), 347u);
    bin.Save("s.ostrel", Setting{});
    EXPECT_EQ(fs::file_size(folder / "s.ostrel"), 347u);
    EXPECT_EQ(ReadAll(folder / "s.ostrel"), EncodeNrbf(Setting{}));
}

TEST_F(FileHelpers, TrailingBytesAfterTheEndStillLoad) {
    Setting s;
    s.音乐音量 = 77;
    s.新手教程 = false;
    // The explicit length is needed because the literal starts with a zero byte and would
    // otherwise give an empty string. The 11 bytes are the ten written out plus the literal's own
    // terminator.
    WriteAll(folder / "t.ostrel", EncodeNrbf(s) + std::string("\x00\x01garbage\xFF", 11));
    EXPECT_EQ(BinaryHelper::Instance().Load<Setting>("t.ostrel"), s);
}

TEST_F(FileHelpers, JsonHasTheMarkAndLoadsWithOrWithout) {
    auto& json = JsonHelper::Instance();
    Save s = persist_test::FullSave(2, 2);
    json.Save("save_2.json", s);
    std::string bytes = ReadAll(folder / "save_2.json");
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(json.Load<Save>("save_2.json"), s);
    WriteAll(folder / "save_3.json", bytes.substr(3));
    EXPECT_EQ(json.Load<Save>("save_3.json"), s);
    // A file holding nothing but the mark counts as having no record: the result is nullopt, not
    // an exception.
    WriteAll(folder / "empty.json", "\xEF\xBB\xBF");
    EXPECT_EQ(json.Load<Save>("empty.json"), std::nullopt);
}

TEST_F(FileHelpers, JsonTextForm) {
    // Enumerations are written as their numbers, so EM_Item(107) becomes 107, and there is no
    // whitespace between members.
    EXPECT_EQ(JsonHelper::ToText(SaveItem{3, EM_Item(107)}), R"({"durability":3,"databaseID":107})");
    EXPECT_EQ(JsonHelper::ToText(Setting{}),
              R"({"音乐音量":30,"音效音量":50,"游戏帧率":true,"角色血条":true,"高速移动":false,)"
              R"("快捷结束":false,"等级排序":false,"出击分组":true,"结束确认":true,"自动结束":true,)"
              R"("自动聚焦":true,"关卡剧情":true,"新手教程":true})");
    SaveRole r;
    r.cellPos = {2, -3};
    r.learnedSkills = {EM_Skill(4)};
    std::string text = JsonHelper::ToText(r);
    EXPECT_NE(text.find(R"("cellPos":{"x":2,"y":-3},"hadBeStealCount":0,"seedInfo":{"生命种子使用情况":0,)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("package":[],"drops":[],"learnedSkills":[4],"isGoMap":false)"), std::string::npos);
    // Missing members keep the new record's values; unknown members are ignored.
    EXPECT_EQ(JsonHelper::FromText<Setting>(R"({"音效音量":9,"extra":[1]})")->音效音量, 9);
    EXPECT_EQ(JsonHelper::FromText<Setting>(R"({"音效音量":9})")->音乐音量, 30);
}

TEST_F(FileHelpers, ListAndDictionaryWrappers) {
    EXPECT_EQ(JsonHelper::GetCanDeserializeJson("[1,2]"), R"({"data":[1,2]})");
    // A bare array has to be wrapped as the "data" member first, since JsonSerialization reads an
    // object.
    auto list = JsonHelper::FromText<JsonSerialization<int32_t>>(JsonHelper::GetCanDeserializeJson("[1,2]"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ToList(), (std::vector<int32_t>{1, 2}));

    auto& json = JsonHelper::Instance();
    json.SaveList("l.json", std::vector<std::string>{"甲", "乙"});
    EXPECT_EQ(json.LoadList<std::string>("l.json"), (std::vector<std::string>{"甲", "乙"}));

    OrderedTable<int32_t, std::string> t;
    // Key 5 is added before 1 so that a sorted result would show: both the text and the loaded
    // table must keep insertion order.
    t.Add(5, "五");
    t.Add(1, "一");
    json.SaveDictionary("d.json", t);
    EXPECT_EQ(ReadAll(folder / "d.json"),
              "\xEF\xBB\xBF"
              R"({"keys":[5,1],"values":["五","一"]})");
    auto d = json.LoadDictionary<int32_t, std::string>("d.json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Keys(), (std::vector<int32_t>{5, 1}));

    // Two keys with one value still parse; the mismatch surfaces only in ToDictionary, which
    // returns nullopt. Duplicate keys, by contrast, already throw inside FromText, so callers meet
    // two different failure paths.
    auto odd = JsonHelper::FromText<JsonSerialization<int32_t, int32_t>>(R"({"keys":[1,2],"values":[3]})");
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->ToDictionary().has_value());
    using Pairs = JsonSerialization<int32_t, int32_t>;
    EXPECT_THROW(JsonHelper::FromText<Pairs>(R"({"keys":[1,1],"values":[3,4]})"), SerializeError);
}

TEST_F(FileHelpers, FullSaveRoundTripsThroughBothFormats) {
    Save s = persist_test::FullSave(5, 7);
    BinaryHelper::Instance().Save("save_9.ostrel", s);
    JsonHelper::Instance().Save("save_9.json", s);
    // Load returns an optional, and an empty one never equals a record, so these comparisons also
    // fail when nothing was loaded.
    EXPECT_EQ(BinaryHelper::Instance().Load<Save>("save_9.ostrel"), s);
    EXPECT_EQ(JsonHelper::Instance().Load<Save>("save_9.json"), s);
}

}  // namespace
