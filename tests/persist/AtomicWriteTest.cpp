// Pins the file layer's safety against what others put into the save folder: a symbolic or hard link
// planted at the old fixed temporary name or at the target's own name never lets a save or settings
// write reach the file outside (the target becomes a regular file of its own); the temporaries have
// names of their own and none is left behind; leftover temporaries of killed writes are removed and
// nothing else; a folder, FIFO or device at a slot's name is refused unopened with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/AtomicFile.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;
namespace fs = std::filesystem;

namespace {

using persist_test::ReadAll;
using persist_test::WriteAll;

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::TempDir("atomic");
        SavePathHelper::SetDataRoot(root);
        folder = SavePathHelper::Instance().SaveFolderPath();
        outside = root / "outside.txt";
        WriteAll(outside, kOutside);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr const char* kOutside = "the player's own file, outside the data folder";
    fs::path root, folder, outside;
};

TEST_F(AtomicWrite, APlantedLinkNeverRedirectsAWrite) {
    enum Link { Symbolic, Hard };
    struct Case {
        const char* file;
        const char* plantedAt;  // relative to the save folder
        Link link;
    } cases[] = {
        {"setting.ostrel", "setting.ostrel.tmp", Symbolic}, {"setting.ostrel", "setting.ostrel.tmp", Hard},
        {"save_3.ostrel", "save_3.ostrel.tmp", Symbolic},   {"save_3.ostrel", "save_3.ostrel.tmp", Hard},
        {"save_3.json", "save_3.json.tmp", Symbolic},       {"save_3.json", "save_3.json.tmp", Hard},
        {"setting.ostrel", "setting.ostrel", Symbolic},     {"setting.ostrel", "setting.ostrel", Hard},
        {"save_3.ostrel", "save_3.ostrel", Symbolic},       {"save_3.ostrel", "save_3.ostrel", Hard},
        {"save_3.json", "save_3.json", Symbolic},           {"save_3.json", "save_3.json", Hard},
    };
    const Save save = persist_test::FullSave(2, 1);
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) + " with a " +
                                 (c.link == Symbolic ? "symbolic" : "hard") + " link at " + c.plantedAt;
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        const fs::path planted = folder / c.plantedAt;
        if (c.link == Symbolic)
            fs::create_symlink(outside, planted);
        else
            fs::create_hard_link(outside, planted);

        std::string want;
        if (std::string(c.file).ends_with(".json")) {
            JsonHelper::Instance().Save(c.file, save);
            want = JsonHelper::BOM + JsonHelper::ToText(save);
        } else if (std::string(c.file) == "setting.ostrel") {
            BinaryHelper::Instance().Save(c.file, Setting{});
            want = EncodeNrbf(Setting{});
        } else {
            BinaryHelper::Instance().Save(c.file, save);
            want = EncodeNrbf(save);
        }
        EXPECT_EQ(ReadAll(outside), kOutside) << what;
        EXPECT_EQ(fs::hard_link_count(outside), c.link == Hard && planted != folder / c.file ? 2u : 1u)
            << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / c.file))) << what;
        EXPECT_EQ(ReadAll(folder / c.file), want) << what;
        // Only the target and a link at another name remain: no temporary file is left.
        std::vector<std::string> names{c.file};
        if (planted != folder / c.file) names.push_back(c.plantedAt);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names) << what;
    }
}

TEST_F(AtomicWrite, TemporaryNamesAreTheirOwnAndLeftoversAreRemovedAlone) {
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {
        {"save_1.ostrel.tmp.0123456789abcdef", true},
        {"setting.ostrel.tmp.ffffffffffffffff", true},
        {"save_1.ostrel.tmp", false},
        {"save_1.ostrel.tmp.0123456789abcde", false},
        {"save_1.ostrel.tmp.0123456789ABCDEF", false},
        {".tmp.0123456789abcdef", false},
        {"save_1.ostrel", false},
        {"setting.ostrel.bad", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::IsTemporaryName(c.name), c.temporary) << c.name;
        WriteAll(folder / c.name, "x");
    }
    fs::create_symlink(outside, folder / "save_2.ostrel.tmp.00000000000000aa");
    EXPECT_EQ(engine::RemoveLeftoverTemporaries(folder), 3);
    EXPECT_EQ(ReadAll(outside), kOutside);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.temporary) << c.name;
}

TEST_F(AtomicWrite, ANonRegularSlotIsRefusedUnopened) {
    ASSERT_EQ(::mkfifo((folder / "save_1.ostrel").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder / "save_1.json").c_str(), 0644), 0);
    fs::create_directory(folder / "save_2.ostrel");
    fs::create_symlink("/dev/zero", folder / "save_3.ostrel");
    auto& bin = BinaryHelper::Instance();
    for (const char* file : {"save_1.ostrel", "save_2.ostrel", "save_3.ostrel"}) {
        EXPECT_TRUE(bin.Exists(file)) << file;
        try {
            bin.Load<Save>(file);
            ADD_FAILURE() << file << " was read";
        } catch (const SerializeError& e) {
            EXPECT_EQ(std::string(e.what()), "not a regular file: " + folder.string() + file);
        }
    }
    EXPECT_TRUE(JsonHelper::Instance().Exists("save_1.json"));
    EXPECT_THROW(JsonHelper::Instance().Load<Save>("save_1.json"), SerializeError);
    // A file grown past the cap while being read is refused too; one within it reads whole.
    std::string bytes, error;
    WriteAll(folder / "big", std::string(1000, 'x'));
    EXPECT_FALSE(engine::ReadFileBytes(folder / "big", bytes, &error, 999));
    EXPECT_EQ(error, "file too large: " + (folder / "big").string());
    EXPECT_TRUE(engine::ReadFileBytes(folder / "big", bytes, &error, 1000));
    EXPECT_EQ(bytes.size(), 1000u);
    // Whatever its size, a file reads whole and exact: empty, one byte, more than any one read takes.
    for (size_t n : {size_t(0), size_t(1), size_t(200000)}) {
        std::string want(n, '\0');
        for (size_t i = 0; i < n; ++i) want[i] = char(i * 7 + i / 251);
        WriteAll(folder / "exact", want);
        ASSERT_TRUE(engine::ReadFileBytes(folder / "exact", bytes, &error)) << n << ": " << error;
        EXPECT_EQ(bytes, want) << n;
    }
}

TEST_F(AtomicWrite, KeptCopiesNeverReplaceEachOther) {
    const fs::path file = folder / "setting.ostrel";
    fs::create_directory(folder / "setting.ostrel.bad.1");  // in the way: the next free name is taken
    std::vector<std::string> kept;
    for (const char* bytes : {"first", "second", "third"}) {
        WriteAll(file, bytes);
        fs::path to;
        std::string error;
        ASSERT_TRUE(engine::KeepFileAside(file, ".bad", &to, &error, 4)) << error;
        kept.push_back(to.filename().string());
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"setting.ostrel.bad", "setting.ostrel.bad.2",
                                              "setting.ostrel.bad.3"}));
    EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad"), "first");
    EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad.3"), "third");
    WriteAll(file, "fourth");
    std::string error;
    EXPECT_FALSE(engine::KeepFileAside(file, ".bad", nullptr, &error, 4));
    EXPECT_EQ(error, "move " + file.string() + ": all 4 names for a kept copy are taken");
    EXPECT_EQ(ReadAll(file), "fourth");
}

}  // namespace
