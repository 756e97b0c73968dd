// Pins the atomic replacement of save slots: a child process saves a slot over and over in both
// formats and is killed (SIGKILL) at an arbitrary point; afterwards both files always load, to a slot
// the child finished writing. The kill point is paced by the child's own progress reports, not by a
// clock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

[[noreturn]] void SaveForever(int fd, Save s) {
    for (int32_t i = 1;; ++i) {
        s.money = i;
        BinaryHelper::Instance().Save("save_1.ostrel", s);
        JsonHelper::Instance().Save("save_1.json", s);
        char c = 1;
        if (write(fd, &c, 1) != 1) _exit(1);
    }
}

TEST(KillLoop, AKilledSaveLeavesTheOldOrTheNewSlot) {
    SavePathHelper::SetDataRoot(testing_support::TempDir("kill"));
    Save s = persist_test::FullSave(24, 72);
    std::mt19937 rng(12345);
    int32_t lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(fds[1], s);
        }
        close(fds[1]);
        int saves = 1 + int(rng() % 4);
        for (int k = 0; k < saves; ++k) {
            char c;
            ASSERT_EQ(read(fds[0], &c, 1), 1);
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto bin = BinaryHelper::Instance().Load<Save>("save_1.ostrel");
        auto json = JsonHelper::Instance().Load<Save>("save_1.json");
        ASSERT_TRUE(bin && json) << "round " << round;
        // At least the reported saves are whole; a later one may have landed too.
        EXPECT_GE(bin->money, saves) << "round " << round;
        EXPECT_GE(json->money, saves) << "round " << round;
        Save want = s;
        want.money = bin->money;
        EXPECT_EQ(*bin, want) << "round " << round;
        want.money = json->money;
        EXPECT_EQ(*json, want) << "round " << round;
        lastSeen = bin->money;
    }
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
