#pragma once

#include <chrono>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_backup;

namespace engine {

// One copy of a live database into a file with SQLite's online backup, a few pages per call
// so no frame waits long. The copy keeps the game's tables only, and is checked before it
// counts as done.
class BackupJob {
public:
    enum class State { Running, Done, Failed };

    // Copies `source` (its "main" database) into `target`, replacing what is there.
    BackupJob(sqlite3* source, std::string target);
    ~BackupJob();
    BackupJob(const BackupJob&) = delete;
    BackupJob& operator=(const BackupJob&) = delete;

    // Copies for about `budget`, then returns; a zero budget copies and checks at once. The
    // frame that ends the copy and the one that checks it are separate calls.
    State Step(std::chrono::microseconds budget);
    State Current() const { return state_; }
    const std::string& Error() const { return error_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    State Copy(std::chrono::microseconds budget);
    State Finish();
    bool KeepGameOnly();
    State Check();
    State Fail(const std::string& why);

    std::string target_;
    std::unique_ptr<sqlite3, Closer> dest_;
    sqlite3_backup* backup_ = nullptr;
    State state_ = State::Running;
    bool copied_ = false;
    std::string error_;
};

}  // namespace engine
