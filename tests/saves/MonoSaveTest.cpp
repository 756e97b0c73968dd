// Pins that a slot the game writes from a running level (players with items, skills and seeds,
// computer units with AI settings and drops, a dead one, the warehouse) is read by Mono's
// BinaryFormatter, through the persistence check's reference classes (tests/persist/mono/), to the
// same values the game holds. Skipped, with a message, where Mono is not installed.
#include <gtest/gtest.h>

#include <cstdio>

#include "Data/Save/SaveCodec.h"
#include "SaveFixture.h"

namespace saves_tests {
namespace {

using Ostrel::Utility::Json;
using Ostrel::Utility::JsonCodec;

// One "path=value" line per field, as the reference program prints a record.
void Print(std::string& out, const std::string& path, const Json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            Print(out, path.empty() ? it.key() : path + "." + it.key(), *it);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) Print(out, path + "[" + std::to_string(i) + "]", j[i]);
    } else {
        out += path + "=" + (j.is_string() ? j.get<std::string>() : j.is_null() ? "" : j.dump()) + "\n";
    }
}

bool Shell(const std::string& cmd, std::string& out) {
    out.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

class MonoSaveTest : public SaveTest {};

TEST_F(MonoSaveTest, MonoReadsASlotTheGameWrote) {
    std::string out;
    if (!Shell("command -v mcs && command -v mono", out))
        GTEST_SKIP()
            << "Mono (mono-mcs, mono-runtime) is not installed: the independent MS-NRBF check is skipped";
    const std::string dir = testing_support::TempDir("mono_saves");
    const std::string exe = dir + "/Marovane.Runtime.exe";
    const std::string src = std::string(OSTREL_SOURCE_DIR) + "/tests/persist/mono/Reference.cs";
    ASSERT_TRUE(Shell("mcs -nologo -nowarn:649 -out:" + exe + " " + src + " 2>&1", out)) << out;

    Progress(2, 5);
    Enter(Party(), true);
    Enter(Computer(), true);
    save.SaveByID(7);
    std::string expected;
    Print(expected, "", JsonCodec<Save>::ToJson(save.Saves().At(7)));
    ASSERT_TRUE(Shell("mono " + exe + " read-save " + SlotPath("save_7.ostrel") + " 2>&1", out)) << out;
    EXPECT_EQ(out, expected);
    EXPECT_NE(out.find("roles[5].isDead=true"), std::string::npos);
    EXPECT_NE(out.find("roles[3].onlyMoveTarget.x=7"), std::string::npos);
}

}  // namespace
}  // namespace saves_tests
