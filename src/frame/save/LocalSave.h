#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/save/SaveKey.h"
#include "frame/save/Serialization.h"
#include "platform/store/StoreEntry.h"

namespace engine {
class ISettingsStore;
}

// The one door to the settings store (engine::Services::Get().store). Nothing is cached: every
// call goes straight to the store. Without a store every call logs an error and reads defaults.
//
// Bools are ints, 1 for true and 0 for false; only a stored 1 reads as true. Lists are JSON
// text {"target":[...]}. Keys come from SaveKey.
class LocalSave {
public:
    struct SaveResult {
        bool ok = false;
        std::string message;
    };
    // One backup as the player chooses among them: when it was taken and what it holds.
    struct BackupView {
        std::int64_t stamp = 0;  // seconds since 1970
        std::string tier;
        std::vector<engine::StoreEntry> values;
        std::string error;  // why it cannot be used; empty when it can

        // The value under `key` as text (ints in decimal), or `unset`.
        std::string Value(std::string_view key, std::string_view unset) const;
    };

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    // Keyed by an enumeration value: its member name (SaveKey's counter key).
    template <NamedEnum E>
    static int GetInt(E key, int defaultValue = 0) {
        return GetInt(SaveKey::Fill(SaveKey::kCounter, {key}), defaultValue);
    }
    template <NamedEnum E>
    static void SetInt(E key, int value) {
        SetInt(SaveKey::Fill(SaveKey::kCounter, {key}), value);
    }

    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // Persistent times: whole seconds since 1970 stored as decimal text. Text that is not such
    // a number reads as 0 with an error line.
    static std::int64_t GetTimeStamp(std::string_view key);
    static void SetTimeStamp(std::string_view key, std::int64_t value);

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // The settings window's save tools (the game starts again after an import or a restore).
    // Export gives the one-line text; Import and RestoreBackup give the text for the player
    // and change nothing when they fail.
    static std::string ExportText();
    static SaveResult ImportText(std::string_view text);
    // Backup `number` of Backups() (1 the newest), or with 0 the newest that can be used.
    static SaveResult RestoreBackup(std::size_t number = 0);
    // The backups, newest first.
    static std::vector<BackupView> Backups();

    // For values kept in memory between commits: `writer` stores them at the start of every
    // commit point (frame, console command, focus loss, quit). 0 without a store.
    static int AddCommitWriter(std::function<void()> writer);
    static void RemoveCommitWriter(int id);

    static bool HasKey(std::string_view key);
    static void DeleteAll();
    static void SaveAll();

    // Brings the save's keys up to this game's version (SaveMigrations); the game calls it at
    // every load, before anything reads.
    static void Migrate();
    // A migration step's rename: the value under `from` moves to `to` with its type. Nothing
    // moves when `from` is missing or `to` is taken (that is logged: neither value is lost).
    static void RenameKey(std::string_view from, std::string_view to);

    template <typename T>
    static void SetList(std::string_view key, const std::vector<T>& list);
    // Empty for a missing key; empty with an error line for text that is not such a list.
    template <typename T>
    static std::vector<T> GetList(std::string_view key);

private:
    // The store, or null after logging that there is none.
    static engine::ISettingsStore* Store(std::string_view operation, std::string_view key);
    static void LogBadList(std::string_view key, const char* what);
};

template <typename T>
void LocalSave::SetList(std::string_view key, const std::vector<T>& list) {
    SetString(key, nlohmann::json(Serialization<T>{list}).dump());
}

template <typename T>
std::vector<T> LocalSave::GetList(std::string_view key) {
    std::string text = GetString(key);
    if (text.empty()) return {};
    try {
        return nlohmann::json::parse(text).get<Serialization<T>>().ToList();
    } catch (const nlohmann::json::exception& e) {
        LogBadList(key, e.what());
        return {};
    }
}
