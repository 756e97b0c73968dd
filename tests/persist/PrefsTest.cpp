// Pins the stored preferences' file: values written at once and read back by the next start; a
// damaged or unreadable file (bad JSON, not an object, a folder, a FIFO) starts empty, is logged and
// kept aside (".bad", then ".bad.1") before anything is written over it; when it cannot be moved it
// stays as it was and nothing is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "PersistFixtures.h"
#include "engine/core/LogSink.h"
#include "engine/core/Prefs.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

using persist_test::ReadAll;

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override { file = fs::path(testing_support::TempDir("prefs")) / "preferences.json"; }
    fs::path file;
};

TEST_F(PrefsFile, ValuesAreWrittenAtOnceAndReadBack) {
    engine::Prefs p;
    p.Open(file);
    EXPECT_EQ(p.GetInt("CURRENT_PAGE", 1), 1);
    p.SetInt("CURRENT_PAGE", 3);
    engine::Prefs next;
    next.Open(file);
    EXPECT_EQ(next.GetInt("CURRENT_PAGE", 1), 3);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
}

TEST_F(PrefsFile, ADamagedFileIsKeptAsideBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: a folder; "FIFO": a FIFO
    } cases[] = {
        {"bad JSON", "{\"CURRENT_PAGE\": 3"},
        {"not an object", "[1, 2]"},
        {"a folder", ""},
        {"a FIFO", "FIFO"},
    };
    const fs::path bad = fs::path(file) += ".bad";
    for (const auto& c : cases) {
        fs::remove_all(bad);
        fs::remove_all(fs::path(file) += ".bad.1");
        fs::remove_all(file);
        if (c.bytes.empty())
            fs::create_directory(file);
        else if (c.bytes == "FIFO")
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else
            std::ofstream(file, std::ios::binary) << c.bytes;
        engine::LogCapture cap;
        engine::Prefs p;
        p.Open(file);
        EXPECT_FALSE(p.HasKey("CURRENT_PAGE")) << c.what;
        EXPECT_TRUE(cap.Contains("preferences: the damaged file is kept as " + bad.string())) << c.what;
        if (c.bytes.empty())
            EXPECT_TRUE(fs::is_directory(bad)) << c.what;
        else if (c.bytes == "FIFO")
            EXPECT_TRUE(fs::is_fifo(bad)) << c.what;
        else
            EXPECT_EQ(ReadAll(bad), c.bytes) << c.what;
        p.SetInt("CURRENT_PAGE", 2);
        EXPECT_EQ(ReadAll(file), "{\n  \"CURRENT_PAGE\": 2\n}") << c.what;

        // A second damaged file goes beside the first.
        std::ofstream(file, std::ios::binary) << "again damaged";
        engine::Prefs again;
        again.Open(file);
        EXPECT_EQ(ReadAll(fs::path(file) += ".bad.1"), "again damaged") << c.what;
    }
}

TEST_F(PrefsFile, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    fs::create_directory(fs::path(file) += ".bad");
    for (int n = 1; n < 100; ++n) fs::create_directory(fs::path(file) += ".bad." + std::to_string(n));
    std::ofstream(file, std::ios::binary) << "damaged";
    engine::LogCapture cap;
    engine::Prefs p;
    p.Open(file);
    p.SetInt("CURRENT_PAGE", 2);
    EXPECT_EQ(p.GetInt("CURRENT_PAGE"), 2);  // in memory only
    EXPECT_EQ(ReadAll(file), "damaged");
    EXPECT_TRUE(cap.Contains("the damaged file stays, nothing is written over it"));
}

}  // namespace
