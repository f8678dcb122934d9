#pragma once

#include <cstdint>
#include <filesystem>

// The save folder of the browser build, kept in the browser's IndexedDB. The game writes its
// SQLite files in memory; after a frame that changed them, and at once when the page goes to
// the background or away, the changed files are copied to IndexedDB.
class BrowserSave {
public:
    static constexpr const char* kFolder = "/save";
    static constexpr const char* kFile = "/save/save.db";

    // Mounts the folder and reads it back from IndexedDB; the page's script then starts the
    // game (asynchronously, once the files are there).
    static void LoadThenStart();

    // Frame end: copies the files when they changed since the last copy.
    void SyncIfChanged();
    // The page is going away or to the background: copy now.
    void SyncNow();

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t time = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    Stamp db_;
    Stamp wal_;
};
