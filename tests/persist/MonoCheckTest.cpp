// Pins our binary format against an independent implementation: Mono's BinaryFormatter, driving
// C# classes of the same names and fields (tests/persist/mono/Reference.cs). Mono reads the files we
// write and prints their values, which must equal ours; Mono writes a reference slot and settings
// file (shared strings, null strings, spare list capacity, unnamed enumeration values) that we must
// load to the values it prints. Skipped, with a message, where Mono is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"
#include "support/Harness.h"
#include "support/RecordText.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

using testing_support::Shell;
template <class T>
std::string Text(const T& record) {
    return testing_support::RecordText(record);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MonoCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string out;
        if (!Shell("command -v mcs && command -v mono", out)) {
            skip = "Mono (mono-mcs, mono-runtime) is not installed: the independent MS-NRBF check is skipped";
            return;
        }
        dir = testing_support::TempDir("mono");
        exe = dir + "/Marovane.Runtime.exe";
        std::string src = std::string(OSTREL_SOURCE_DIR) + "/tests/persist/mono/Reference.cs";
        if (!Shell("mcs -nologo -nowarn:649 -out:" + exe + " " + src + " 2>&1", out)) compileError = out;
    }
    void SetUp() override {
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_TRUE(compileError.empty()) << compileError;
    }
    std::string Mono(const std::string& args) {
        std::string out;
        EXPECT_TRUE(Shell("mono " + exe + " " + args + " 2>&1", out)) << out;
        return out;
    }
    template <class T>
    void MonoReadsOurs(const T& record, const std::string& name, const std::string& verb) {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << EncodeNrbf(record);
        EXPECT_EQ(Mono(verb + " " + path), Text(record)) << name;
    }

    static inline std::string skip, dir, exe, compileError;
};

TEST_F(MonoCheck, MonoReadsOurFiles) {
    MonoReadsOurs(Setting{}, "setting.ostrel", "read-setting");
    Setting changed;
    changed.音乐音量 = 0;
    changed.快捷结束 = true;
    changed.新手教程 = false;
    MonoReadsOurs(changed, "setting2.ostrel", "read-setting");
    MonoReadsOurs(Save{}, "save_0.ostrel", "read-save");
    MonoReadsOurs(persist_test::FullSave(24, 72), "save_1.ostrel", "read-save");
}

TEST_F(MonoCheck, WeReadMonosFiles) {
    for (std::string kind : {"setting", "save"}) {
        std::string path = dir + "/mono_" + kind + ".bin";
        std::string expected = Mono("write-" + kind + " " + path);
        std::string bytes = ReadFile(path);
        ASSERT_FALSE(bytes.empty()) << kind;
        if (kind == "save") {
            auto s = DecodeNrbf<Save>(bytes);
            ASSERT_TRUE(s);
            EXPECT_EQ(Text(*s), expected);
            // What we read back, we write so that Mono reads the same values again.
            MonoReadsOurs(*s, "resaved.ostrel", "read-save");
        } else {
            auto s = DecodeNrbf<Setting>(bytes);
            ASSERT_TRUE(s);
            EXPECT_EQ(Text(*s), expected);
        }
    }
}

}  // namespace
