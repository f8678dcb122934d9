#pragma once

#include <functional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/store/SaveBackups.h"
#include "platform/store/StoreEntry.h"

namespace engine {

// The persistent key-value store of the game. Every key holds one typed value (int, float or
// string); reading a key with another type, or a missing key, gives the default. Writes made
// during a frame reach the backing file no later than that frame's Commit phase.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every value, ordered by key (export and import).
    virtual std::vector<StoreEntry> Entries() const = 0;
    // Flushes everything written so far (the game's explicit save).
    virtual void Save() = 0;
    // Called by the frame loop at the end of every frame.
    virtual void CommitFrame() = 0;

    // `writer` runs at the start of every commit (a frame's, a console command's, Save()), so
    // values an owner keeps in memory between commits reach the file with everything else.
    int AddWriter(std::function<void()> writer) {
        writers_.emplace_back(++lastWriter_, std::move(writer));
        return lastWriter_;
    }
    void RemoveWriter(int id) {
        std::erase_if(writers_, [id](const auto& w) { return w.first == id; });
    }

    // What the player must be told about the save file, each sentence once.
    virtual std::vector<std::string> TakeNotices() { return {}; }
    // The player has seen the notices taken: one kept in the file is not told again.
    virtual void NoticesSeen() {}
    // While the last write to the file failed (nothing changed since is on disk), what the
    // player is told about it; empty while writes reach the file.
    virtual std::string WriteProblem() const { return {}; }
    // Copies the save into its backups now; true when the current values are kept somewhere
    // (a store without a file has nothing to keep).
    virtual bool BackupNow() { return true; }
    // The backups on disk, newest first.
    virtual std::vector<SaveBackups::Backup> Backups() const { return {}; }
    // Replaces every value by `backup`'s (the current ones are backed up first); `notice` is
    // kept with them and told until seen. False when nothing changed.
    virtual bool RestoreBackup(const SaveBackups::Backup& backup, std::string_view notice) {
        (void)backup;
        (void)notice;
        return false;
    }

protected:
    void RunWriters() {
        for (auto& [id, writer] : writers_) writer();
    }

private:
    std::vector<std::pair<int, std::function<void()>>> writers_;
    int lastWriter_ = 0;
};

}  // namespace engine
