#include <gtest/gtest.h>

#include "support/IntegrityCheck.h"
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "platform/StoreTempDir.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

// What the console had printed "ok" for when it was killed.
struct Acknowledged {
    int counter = 0;
    int floorLevel = 0;
};

std::string RunLine(Console& console, const std::string& line) {
    std::istringstream in(line);
    std::ostringstream out;
    console.Run(in, out);
    std::string text = out.str();
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

// An answer as a whole number; 0 for anything else (a key not written yet).
int Number(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The child: the game from where the save left off, played through its console until killed.
// Every answer it got is sent to the parent, who kills it at a random moment.
[[noreturn]] void PlayUntilKilled(const std::string& path, int ackFd) {
    AppOptions options;
    options.savePath = path;
    options.seed = 7;
    GameHost host(options);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    Acknowledged ack;
    ack.counter = Number(RunLine(console, "get store.Ack"));
    if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(1);  // booted: the parent's clock starts
    for (;;) {
        if (RunLine(console, "store-set Ack int " + std::to_string(ack.counter + 1)) == "ok") ++ack.counter;
        if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(1);
        // A new game's first moves (refused once done), then earning and upgrading.
        for (const char* line : {"advance 0.25", "unlock 1", "merge nest:0 floor:1", "collect"})
            RunLine(console, line);
        if (RunLine(console, "upgrade 1") == "ok")
            ack.floorLevel = Number(RunLine(console, "get floor.1.level"));
    }
}

// Kills the game `delay` after it booted, or during its boot when `duringBoot`.
Acknowledged RunAndKill(const std::string& path, std::chrono::milliseconds delay, bool duringBoot) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        PlayUntilKilled(path, fds[1]);
    }
    close(fds[1]);
    Acknowledged last, read;
    if (!duringBoot && ::read(fds[0], &read, sizeof read) == sizeof read) last = read;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended on its own";
    while (::read(fds[0], &read, sizeof read) == sizeof read) last = read;
    close(fds[0]);
    return last;
}

int Stored(const engine::SaveFileReader::Result& save, const std::string& key) {
    for (const auto& e : save.entries)
        if (e.key == key && std::holds_alternative<int>(e.value)) return std::get<int>(e.value);
    return 0;
}

int Stored(const std::string& path, const std::string& key) {
    return Stored(engine::SaveFileReader::Read(path), key);
}

std::size_t KeptAside(const StoreTempDir& dir) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        count += entry.path().filename().string().starts_with("save.db.corrupt-");
    return count;
}

// Every tenth game starts from a damaged save, every tenth from none: it is killed during its
// boot, often inside the recovery. What is left must open with at least the newest backup's
// progress.
bool Spoil(const std::string& path, int kill) {
    if (kill % 10 == 4) StoreTempDir::Write(path, "damaged");
    else if (kill % 10 == 9) std::filesystem::remove(path);
    else return false;
    return true;
}

// About fifty kills at random moments of a played session, each on the save the last one left.
TEST(KillStorm, EverySaveIsWholeAndNothingAcknowledgedIsLost) {
    StoreTempDir dir;
    const std::string path = dir.File("save.db");
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delay(0, 80);
    Acknowledged highest;
    for (int kill = 0; kill < 50; ++kill) {
        auto newest = engine::SaveBackups(path).NewestGood();
        std::size_t aside = KeptAside(dir);
        bool spoiled = newest && Spoil(path, kill);
        Acknowledged ack =
            RunAndKill(path, std::chrono::milliseconds(delay(random) / (spoiled ? 8 : 1)), kill % 5 == 4);
        if (spoiled) {
            // What the kill left is opened as the next game would, finishing its recovery.
            { engine::SqliteSettingsStore reopen(path); }
            ASSERT_GE(Stored(path, "Ack"), Stored(newest->path, "Ack")) << "kill " << kill;
            highest = Acknowledged{Stored(path, "Ack"), Stored(path, "FLOOR_LEVEL_1_1")};
        }
        highest.counter = std::max(highest.counter, ack.counter);
        highest.floorLevel = std::max(highest.floorLevel, ack.floorLevel);
        if (!std::filesystem::exists(path)) continue;  // killed before the save was made
        ASSERT_EQ(IntegrityCheck(path), "ok") << "kill " << kill;
        engine::SaveFileReader::Result save = engine::SaveFileReader::Read(path);
        ASSERT_EQ(save.status, engine::SaveFileReader::Status::Ok) << "kill " << kill << ": " << save.error;
        ASSERT_GE(Stored(save, "Ack"), highest.counter) << "kill " << kill;
        ASSERT_GE(Stored(save, "FLOOR_LEVEL_1_1"), highest.floorLevel) << "kill " << kill;
        if (!spoiled) {
            EXPECT_EQ(KeptAside(dir), aside) << "kill " << kill << " set a good save aside";
        }
    }
    EXPECT_GT(highest.counter, 0);
}

}  // namespace
