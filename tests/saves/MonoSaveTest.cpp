// Pins that a slot the game writes from a running level (players with items, skills and seeds,
// computer units with AI settings and drops, a dead one, the warehouse) is read by Mono's
// BinaryFormatter, through the persistence check's reference classes (tests/persist/mono/), to the
// same values the game holds. Skipped, with a message, where Mono is not installed.
#include <gtest/gtest.h>

#include <cstdio>

#include "Data/Save/SaveCodec.h"
#include "SaveFixture.h"
#include "support/RecordText.h"

namespace saves_tests {
namespace {

using testing_support::Shell;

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
    expected = testing_support::RecordText(save.Saves().At(7));
    ASSERT_TRUE(Shell("mono " + exe + " read-save " + SlotPath("save_7.ostrel") + " 2>&1", out)) << out;
    EXPECT_EQ(out, expected);
    EXPECT_NE(out.find("roles[5].isDead=true"), std::string::npos);
    EXPECT_NE(out.find("roles[3].onlyMoveTarget.x=7"), std::string::npos);
}

}  // namespace
}  // namespace saves_tests
