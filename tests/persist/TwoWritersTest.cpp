// Pins what keeps two game processes from tearing a save. The folder lock: a second holder is told
// the folder is in use, and a holder that dies frees it; a folder, a link or a pipe at the lock's name
// refuses the lock (nothing is made behind the link), a lock file that cannot be made is a failure. The writer itself, even without the lock:
// two processes save the same slot in both formats a fixed number of times while a third reads it
// in a loop; no write fails and every read is whole, one of the records the writers wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"
#include "Utility/Runtime/Serialize/BinaryHelper.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/FolderLock.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstIsGone) {
    const std::string dir = testing_support::TempDir("lock") + "/data";
    engine::FolderLock first, second;
    ASSERT_EQ(first.Acquire(dir, "ostrel.lock"), engine::FolderLock::Result::Held);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/ostrel.lock"));
    EXPECT_EQ(second.Acquire(dir, "ostrel.lock"), engine::FolderLock::Result::InUse);
    EXPECT_FALSE(second.held());

    // Another process is refused too.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        engine::FolderLock other;
        _exit(other.Acquire(dir, "ostrel.lock") == engine::FolderLock::Result::InUse ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.Release();
    EXPECT_EQ(second.Acquire(dir, "ostrel.lock"), engine::FolderLock::Result::Held);
    second.Release();

    // A holder that dies without releasing frees the folder.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        engine::FolderLock held;
        char c = held.Acquire(dir, "ostrel.lock") == engine::FolderLock::Result::Held ? 'y' : 'n';
        if (write(fds[1], &c, 1) != 1) _exit(2);
        _exit(0);  // no destructor runs
    }
    close(fds[1]);
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
    close(fds[0]);
    EXPECT_EQ(c, 'y');
    waitpid(pid, &status, 0);
    EXPECT_EQ(first.Acquire(dir, "ostrel.lock"), engine::FolderLock::Result::Held);
}

TEST(FolderLock, SomethingElseThanAPlainFileAtTheNameRefusesTheLock) {
    namespace fs = std::filesystem;
    const std::string root = testing_support::TempDir("lock-kinds");
    struct Case {
        const char* name;
        std::function<void(const std::string& lock)> plant;
        engine::FolderLock::Result result;
    };
    const std::vector<Case> cases = {
        {"folder", [](const std::string& lock) { fs::create_directories(lock); }, engine::FolderLock::Result::Refused},
        {"link to nothing", [&](const std::string& lock) { fs::create_symlink(root + "/nothing", lock); },
         engine::FolderLock::Result::Refused},
        {"link to a file",
         [&](const std::string& lock) {
             std::ofstream(root + "/target") << "";
             fs::create_symlink(root + "/target", lock);
         },
         engine::FolderLock::Result::Refused},
        {"pipe", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
         engine::FolderLock::Result::Refused},
        {"plain file", [](const std::string& lock) { std::ofstream(lock) << "x"; }, engine::FolderLock::Result::Held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = root + "/" + c.name;
        fs::create_directories(dir);
        c.plant(dir + "/ostrel.lock");
        engine::FolderLock lock;
        std::string error;
        EXPECT_EQ(lock.Acquire(dir, "ostrel.lock", &error), c.result) << error;
        EXPECT_EQ(lock.held(), c.result == engine::FolderLock::Result::Held);
        if (c.result == engine::FolderLock::Result::Refused) {
            EXPECT_NE(error.find(dir + "/ostrel.lock"), std::string::npos) << error;
        }
    }
    EXPECT_FALSE(fs::exists(root + "/nothing"));  // nothing was made behind the link
    // A lock file that cannot be made at all (the folder's place holds a file): a failure, not a refusal.
    std::ofstream(root + "/file") << "x";
    engine::FolderLock lock;
    EXPECT_EQ(lock.Acquire(root + "/file", "ostrel.lock"), engine::FolderLock::Result::Failed);
}

constexpr int kWritesPerProcess = 150;

// Saves the slot in both formats, each write with its own money value; exits 1 on a failed write.
[[noreturn]] void Writer(Save s, int32_t base) {
    try {
        for (int32_t i = 1; i <= kWritesPerProcess; ++i) {
            s.money = base + i;
            BinaryHelper::Instance().Save("save_1.ostrel", s);
            JsonHelper::Instance().Save("save_1.json", s);
        }
    } catch (const std::exception&) {
        _exit(1);
    }
    _exit(0);
}

TEST(TwoWriters, EveryReadIsWholeAndNoWriteFails) {
    SavePathHelper::SetDataRoot(testing_support::TempDir("writers"));
    const Save s = persist_test::FullSave(24, 72);
    BinaryHelper::Instance().Save("save_1.ostrel", s);
    JsonHelper::Instance().Save("save_1.json", s);

    pid_t writers[2];
    for (int k = 0; k < 2; ++k) {
        writers[k] = fork();
        ASSERT_GE(writers[k], 0);
        if (writers[k] == 0) Writer(s, (k + 1) * 1000);
    }
    // The reader: until both writers are done, then once more.
    int reads = 0, torn = 0;
    std::set<int32_t> seen;
    int running = 2;
    int statuses[2] = {0, 0};
    for (bool last = false;; last = running == 0) {
        for (const char* file : {"save_1.ostrel", "save_1.json"}) {
            ++reads;
            try {
                auto got = std::string(file).ends_with(".json") ? JsonHelper::Instance().Load<Save>(file)
                                                                : BinaryHelper::Instance().Load<Save>(file);
                Save want = s;
                want.money = got ? got->money : -1;
                if (!got || *got != want) {
                    ++torn;
                    continue;
                }
                seen.insert(got->money);
            } catch (const std::exception&) {
                ++torn;
            }
        }
        if (last) break;
        for (int k = 0; k < 2; ++k)
            if (writers[k] > 0 && waitpid(writers[k], &statuses[k], WNOHANG) == writers[k]) {
                writers[k] = 0;
                --running;
            }
    }
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(WIFEXITED(statuses[k]) && WEXITSTATUS(statuses[k]) == 0) << k;
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    // The last write of one of the writers is what stays.
    auto last = BinaryHelper::Instance().Load<Save>("save_1.ostrel");
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->money == 1000 + kWritesPerProcess || last->money == 2000 + kWritesPerProcess)
        << last->money;
    EXPECT_GE(seen.size(), 1u);
}

}  // namespace
