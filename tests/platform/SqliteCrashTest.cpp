#include <gtest/gtest.h>

#include "support/IntegrityCheck.h"
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"

using namespace engine;

namespace {

std::string Key(const char* kind, int frame) { return kind + std::to_string(frame); }

// The child: plays frames forever from where the save left off, writing a few keys per frame and
// telling the parent each frame number once its commit has returned.
[[noreturn]] void WriteFramesUntilKilled(const std::string& path, int ackFd) {
    SqliteSettingsStore store(path);
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("frame", frame);
        store.SetInt(Key("int", frame), frame);
        store.SetFloat(Key("float", frame), static_cast<float>(frame) * 0.5f);
        store.SetString(Key("text", frame), "frame " + std::to_string(frame));
        store.CommitFrame();
        if (write(ackFd, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

// Starts a writer, kills it after `delay`, and returns the last frame it acknowledged.
int RunAndKill(const std::string& path, std::chrono::microseconds delay) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteFramesUntilKilled(path, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int last = 0, frame = 0;
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own";
    return last;
}

// Killed before it made the file: nothing was acknowledged, nothing to check.
std::string CheckIfMade(const std::string& path) {
    return std::filesystem::exists(path) ? IntegrityCheck(path) : "ok";
}

void ExpectFrame(const SqliteSettingsStore& store, int frame) {
    EXPECT_EQ(store.GetInt(Key("int", frame)), frame);
    EXPECT_EQ(store.GetFloat(Key("float", frame)), static_cast<float>(frame) * 0.5f);
    EXPECT_EQ(store.GetString(Key("text", frame)), "frame " + std::to_string(frame));
}

}  // namespace

TEST(SqliteCrash, EveryAcknowledgedFrameSurvivesSigkill) {
    StoreTempDir dir;
    const std::string path = dir.File("save.db");
    RingLogSink log;
    Log::AddSink(&log);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 80000);
    int acknowledged = 0;

    for (int round = 0; round < 16; ++round) {
        acknowledged =
            std::max(acknowledged, RunAndKill(path, std::chrono::microseconds(delayMicros(random))));
        ASSERT_EQ(CheckIfMade(path), "ok") << "round " << round;

        SqliteSettingsStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        const int stored = store.GetInt("frame");
        ASSERT_GE(stored, acknowledged) << "round " << round;
        // Frames are whole: the last one stored has all its keys, the next one none.
        for (int frame = 1; frame <= stored; ++frame) ExpectFrame(store, frame);
        EXPECT_FALSE(store.HasKey(Key("int", stored + 1)));
        if (HasFailure()) break;
    }
    EXPECT_GT(acknowledged, 0);
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().back().text);
    Log::RemoveSink(&log);
}
