#include "app/web/BrowserSave.h"

#include <emscripten.h>

#include <system_error>

BrowserSave::Stamp BrowserSave::StampOf(const std::filesystem::path& file) {
    std::error_code ec;
    Stamp s;
    s.size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    s.time = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    return s;
}

void BrowserSave::LoadThenStart() {
    EM_ASM({ Module.barnstackLoadSave(UTF8ToString($0)); }, kFolder);
}

void BrowserSave::SyncIfChanged() {
    Stamp db = StampOf(kFile);
    Stamp wal = StampOf(std::string(kFile) + "-wal");
    if (db == db_ && wal == wal_) return;
    db_ = db;
    wal_ = wal;
    SyncNow();
}

// One copy runs at a time; a request during a copy runs once it ends, so nothing is missed.
void BrowserSave::SyncNow() {
    EM_ASM({ Module.barnstackSync(); });
}
