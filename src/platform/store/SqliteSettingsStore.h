#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/store/ISettingsStore.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace engine {

// The save file. Reads come from a cache filled at open and never touch SQLite; writes go to the
// cache and into one transaction per frame, committed by CommitFrame(). A file that is not a valid
// database is moved aside and a new one started; when no database can be opened at all the values
// live in memory only, so the game goes on.
class SqliteSettingsStore : public ISettingsStore {
public:
    explicit SqliteSettingsStore(const std::string& path);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // False when the save file could not be opened: nothing written now outlives the process.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Commits at once and copies the journal into the file, so the save also survives power loss.
    void Save() override;
    void CommitFrame() override;

private:
    enum class OpenResult { Ok, Invalid, Unavailable };
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct Statements {
        SqliteStatement begin, commit, rollback, upsert, remove, removeAll;
    };

    void Open();
    void MoveAsideAndRestart(OpenResult& result);
    OpenResult TryOpen();
    OpenResult Configure();
    OpenResult CheckIntegrity();
    OpenResult Prepare();
    OpenResult Load();
    void LoadRow(const SqliteStatement& row);
    OpenResult Fail(int code);
    void Close();

    template <class T>
    void Write(std::string_view key, std::string_view type, T value);
    bool BeginWrite();
    void Report(int code, std::string_view what, std::string_view key);
    std::string ErrorText() const;

    std::string path_;
    std::string openError_;
    MemorySettingsStore cache_;
    std::unique_ptr<sqlite3, Closer> db_;
    std::optional<Statements> sql_;
    bool inTransaction_ = false;
};

}  // namespace engine
