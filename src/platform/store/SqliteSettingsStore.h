#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/ISettingsStore.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

class BackupJob;
class IWallClock;

// The save file. Reads come from a cache filled at open and never touch SQLite; writes go to the
// cache and are written in one transaction by CommitFrame(). A write that fails is kept and tried
// again, and the player is told. A damaged or missing save is replaced first (SaveRecovery); a
// file that can be read but not written is played from memory; a file of a newer version is left
// untouched; a save another game holds is not touched at all. With a clock, backups are taken
// while playing, a little each frame.
class SqliteSettingsStore : public ISettingsStore {
public:
    enum class Mode { Writable, ReadOnly, MemoryOnly, InUse };

    explicit SqliteSettingsStore(const std::string& path, const IWallClock* backupClock = nullptr);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // False when writes cannot reach the save file: nothing written now outlives the process.
    bool IsPersistent() const { return mode_ == Mode::Writable; }
    Mode CurrentMode() const { return mode_; }
    const std::string& Path() const { return path_; }
    // The connection to the file while it takes writes (the analytics tables share it).
    sqlite3* Database() const { return mode_ == Mode::Writable ? db_.get() : nullptr; }
    // True while the last write to the file failed.
    bool IsFailing() const { return failing_; }
    std::string WriteProblem() const override { return failing_ ? problem_ : std::string(); }

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<StoreEntry> Entries() const override { return cache_.Entries(); }
    // Commits at once and copies the journal into the file, so the save also survives power loss.
    void Save() override;
    void CommitFrame() override;

    std::vector<std::string> TakeNotices() override;
    void NoticesSeen() override;
    bool BackupNow() override;
    std::vector<SaveBackups::Backup> Backups() const override { return backups_.List(); }
    bool RestoreBackup(const SaveBackups::Backup& backup, std::string_view notice) override;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct Statements {
        SqliteStatement begin, commit, rollback, upsert, remove, removeAll;
    };

    void Open();
    void Use(const SaveFileReader::Result& read);
    void ReadMeta();
    bool FileMoved() const;
    void WriteAgain();
    bool OpenWriter();
    bool Configure();
    bool Prepare();
    void GoMemoryOnly(const std::string& why, const std::string& tellPlayer);

    void MarkDirty(std::string_view key);
    void SetMeta(std::string_view name, std::optional<std::string> value);
    bool HasPending() const { return clearAll_ || !dirty_.empty() || !meta_.empty(); }
    void Flush();
    bool WritePending();
    bool WriteKey(const std::string& key);
    bool WriteMeta();
    void WriteFailed();
    void StepBackup();
    bool RoomForBackup();
    std::int64_t NextSequence();
    void Notice(std::string text);
    std::string ErrorText() const;
    std::int64_t Now() const;

    std::string path_;
    const IWallClock* clock_;
    SaveLock lock_;
    SaveBackups backups_;
    MemorySettingsStore cache_;
    std::unique_ptr<sqlite3, Closer> db_;
    std::optional<Statements> sql_;
    Mode mode_ = Mode::MemoryOnly;
    std::set<std::string, std::less<>> dirty_;
    std::map<std::string, std::optional<std::string>, std::less<>> meta_;  // to write; nullopt removes
    bool noticeStored_ = false;
    std::int64_t sequence_ = 0;                         // the last backup sequence handed out
    std::pair<std::uint64_t, std::uint64_t> fileId_{};  // device and inode of the open file
    bool clearAll_ = false;
    bool failing_ = false;
    bool shortOfRoom_ = false;  // said once
    std::string problem_;
    std::chrono::steady_clock::time_point retryAt_{};
    std::vector<std::string> notices_;
    std::unique_ptr<BackupJob> job_;
    std::vector<std::string> jobTiers_;
    std::int64_t jobStamp_ = 0;
    std::int64_t lastCheck_ = 0;
};

}  // namespace engine
