#include "platform/store/SaveFileQuarantine.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Files SQLite keeps beside the database; a stale WAL left behind would be replayed into the new save.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxAttempts = 100;
}  // namespace

std::optional<std::string> SaveFileQuarantine::KeepAside(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".corrupt-" + stamp;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (LinkNoReplace(path, aside)) {
            if (!MoveJournals(path, aside)) return std::nullopt;
            return aside;
        }
        if (errno != EEXIST) {
            Log::Error("Could not keep save file " + path + " as " + aside + ": " + std::strerror(errno));
            return std::nullopt;
        }
    }
    Log::Error("Could not keep save file " + path + ": too many earlier copies named " + base);
    return std::nullopt;
}

std::string SaveFileQuarantine::UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool SaveFileQuarantine::LinkNoReplace(const std::string& from, const std::string& to) {
#ifndef __EMSCRIPTEN__
    if (link(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
#endif
    // No hard links here (another file system, the browser): a copy, which also never replaces.
    std::error_code error;
    if (std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, error)) return true;
    errno = error == std::errc::file_exists ? EEXIST : error.value();
    return false;
}

#ifdef __EMSCRIPTEN__
// The browser has neither renameat2 nor hard links; one page owns the folder, so a check
// before the rename cannot race.
bool SaveFileQuarantine::RenameNoReplace(const std::string& from, const std::string& to) {
    std::error_code error;
    if (std::filesystem::exists(to, error)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}
#else
bool SaveFileQuarantine::RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot rename without replacing; a hard link also refuses to replace.
    return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}
#endif

bool SaveFileQuarantine::MoveJournals(const std::string& path, const std::string& aside) {
    for (const char* suffix : kJournalSuffixes) {
        std::error_code error;
        if (!std::filesystem::exists(path + suffix, error)) continue;
        if (!RenameNoReplace(path + suffix, aside + suffix)) {
            Log::Error("Could not move " + path + suffix + " to " + aside + suffix + ": " +
                       std::strerror(errno));
            return false;
        }
    }
    return true;
}

}  // namespace engine
