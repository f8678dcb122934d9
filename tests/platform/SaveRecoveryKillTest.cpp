/*
 * Kills a real process in the middle of a save's recovery and checks that the next start still
 * ends with the backup's progress. Each case first makes a save with a backup, then damages or
 * removes the save. A forked child opens it and dies at the named step, and the parent waits for
 * that death before it opens the same path itself. Apart from the exit status nothing but the
 * files passes from child to parent, so what the second start knows must have been on disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/SimulatedWallClock.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveRecovery.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kStart = 1'766'000'000;  // seconds

// Opens the save in a child that is killed at `step` of the recovery; false when the recovery
// never came to that step.
bool OpenAndDieAt(const std::string& path, const std::string& step) {
    pid_t child = fork();
    if (child == 0) {
        // Set after the fork, so the hook exists only in the child's copy of memory and the
        // parent's own stores run without it. SIGKILL cannot be caught, so no destructor gets to
        // finish or tidy the files.
        SaveRecovery::stepHook = [&step](std::string_view now) {
            if (now == step) raise(SIGKILL);
        };
        { SqliteSettingsStore store(path); }
        // Ends the child without the test program's exit handlers; the parent then sees a normal
        // exit and returns false.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Kill {
    const char* name;
    bool damaged;  // else missing
    const char* step;
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.name; }

class SaveRecoveryKill : public ::testing::TestWithParam<Kill> {
protected:
    StoreTempDir dir_;
    std::string path_ = dir_.File("save.db");
    SimulatedWallClock clock_{kStart * 1000};
};

// Killed at any step of a recovery, the next start still finds the backup's progress and tells
// the player that it was restored.
TEST_P(SaveRecoveryKill, NextStartRestoresAndTells) {
    {
        SqliteSettingsStore store(path_, &clock_);
        store.SetString("Gold", "1200");
        store.CommitFrame();
        for (int frame = 0; frame < 100 && SaveBackups(path_).List().empty(); ++frame) store.CommitFrame();
        ASSERT_FALSE(SaveBackups(path_).List().empty());
        // Set after the backup, so reading 1200 later shows that the value came from the backup.
        store.SetString("Gold", "1500");
    }
    const Kill& kill = GetParam();
    if (kill.damaged) StoreTempDir::Write(path_, "no database");
    else fs::remove(path_);

    ASSERT_TRUE(OpenAndDieAt(path_, kill.step)) << "the recovery has no step " << kill.step;

    SqliteSettingsStore store(path_, &clock_);
    EXPECT_EQ(store.CurrentMode(), SqliteSettingsStore::Mode::Writable);
    EXPECT_EQ(store.GetString("Gold"), "1200");
    std::string what = kill.damaged ? "damaged" : "missing";
    EXPECT_EQ(store.TakeNotices(),
              std::vector<std::string>{"Your save was " + what + "; your progress from " +
                                       SaveBackups::LocalTime(kStart) + " was restored"});
}

// A missing file leaves nothing to keep aside, so that step is tried for damaged saves alone.
INSTANTIATE_TEST_SUITE_P(Steps, SaveRecoveryKill,
                         ::testing::Values(Kill{"DamagedBuilt", true, "built"},
                                           Kill{"DamagedKeptAside", true, "kept aside"},
                                           Kill{"DamagedInPlace", true, "in place"},
                                           Kill{"MissingBuilt", false, "built"},
                                           Kill{"MissingInPlace", false, "in place"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
