/*
 * Keeps rotating copies of the save in a "backups" folder beside it. There is no index: tier,
 * sequence and time are read from the file names, so each query lists the folder again. DueTiers
 * tells which tiers want a copy, and Keep then moves the finished file at TempPath() into place
 * and prunes. In the other direction, NewestGood finds a readable backup and PrepareRestore turns
 * one into a save file.
 */
#include "platform/store/SaveBackups.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SaveFormat.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;

bool Ends(std::string_view text, std::string_view end) { return text.ends_with(end); }
}  // namespace

// Each tier has a name, a period in seconds and the number of files to keep. Names become part of
// file names and Parse accepts no others, so files of a renamed tier would no longer be listed or
// pruned; a name must not contain a dot, where Parse splits.
const std::vector<SaveBackups::Tier>& SaveBackups::Tiers() {
    static const std::vector<Tier> tiers = {{"minute", kMinute, 10},
                                            {"tenminute", 10 * kMinute, 6},
                                            {"hour", kHour, 24},
                                            {"day", kDay, 7},
                                            {kManual, 0, 5}};
    return tiers;
}

// For "data/game.db" the folder is "data/backups" and the stem "game".
SaveBackups::SaveBackups(const std::string& savePath) {
    fs::path save(savePath);
    folder_ = (save.parent_path() / "backups").string();
    stem_ = save.stem().string();
}

std::string SaveBackups::Stamp(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The inverse of Stamp. The text must match to its end, and timegm reads the fields as UTC, where
// mktime would shift them by the local zone.
std::optional<std::int64_t> SaveBackups::ParseStamp(std::string_view text) {
    std::tm utc{};
    std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y%m%dT%H%M%SZ", &utc);
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(timegm(&utc));
}

std::string SaveBackups::LocalTime(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Stem "game", tier "hour", sequence 42 and stamp 0 give "game.hour.000042.19700101T000000Z.db".
// Numbers past six digits are written in full, which is harmless since List compares them as
// numbers.
std::string SaveBackups::PathFor(std::string_view tier, std::int64_t stamp, std::int64_t sequence) const {
    char number[24];
    std::snprintf(number, sizeof number, "%06lld", static_cast<long long>(sequence));
    return folder_ + "/" + stem_ + "." + std::string(tier) + "." + number + "." + Stamp(stamp) + ".db";
}

std::optional<SaveBackups::Backup> SaveBackups::Parse(const std::string& path) const {
    std::string name = fs::path(path).filename().string();
    if (!name.starts_with(stem_ + ".") || !Ends(name, ".db")) return std::nullopt;
    std::string_view middle(name);
    // The 4 is the dot after the stem plus ".db". For "game.db" itself the length wraps around and
    // substr clamps it, leaving "db", which has no dot and is refused below.
    middle = middle.substr(stem_.size() + 1, middle.size() - stem_.size() - 4);
    std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view tier = middle.substr(0, dot);
    std::string_view rest = middle.substr(dot + 1);
    // A name without a number is accepted with sequence 0 and so ranks as older than every
    // numbered one.
    std::int64_t sequence = 0;
    if (std::size_t next = rest.find('.'); next != std::string_view::npos) {
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + next, sequence);
        if (ec != std::errc() || end != rest.data() + next || sequence <= 0) return std::nullopt;
        rest = rest.substr(next + 1);
    }
    auto stamp = ParseStamp(rest);
    bool known = std::any_of(Tiers().begin(), Tiers().end(), [&](const Tier& t) { return t.name == tier; });
    if (!stamp || !known) return std::nullopt;
    return Backup{path, std::string(tier), *stamp, sequence};
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (auto backup = Parse(entry.path().string())) found.push_back(*backup);
    // Sequence comes before stamp, so a clock set back does not reorder backups. Copies made by
    // one Keep share both, and the path settles their order.
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        if (a.sequence != b.sequence) return a.sequence > b.sequence;
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.path > b.path;
    });
    return found;
}

std::int64_t SaveBackups::HighestSequence() const {
    std::vector<Backup> all = List();
    return all.empty() ? 0 : all.front().sequence;
}

// The first match in List is the tier's newest. An hour backup 3600 seconds old is due, one of
// 3599 is not; the manual tier, with period 0, never is.
std::vector<std::string> SaveBackups::DueTiers(std::int64_t now) const {
    std::vector<Backup> all = List();
    std::vector<std::string> due;
    for (const Tier& tier : Tiers()) {
        if (tier.period == 0) continue;
        auto newest =
            std::find_if(all.begin(), all.end(), [&](const Backup& b) { return b.tier == tier.name; });
        // A stamp after now means the clock went back: one new backup takes the tier up from now.
        if (newest == all.end() || now - newest->stamp >= tier.period || newest->stamp > now)
            due.emplace_back(tier.name);
    }
    return due;
}

// The sequence should be higher than those on disk: Prune ranks by it and could otherwise delete
// the file just added, which the next tiers still link to. On failure, tiers already handled keep
// their copy.
bool SaveBackups::Keep(const std::vector<std::string>& tiers, std::int64_t stamp, std::int64_t sequence) {
    std::error_code error;
    std::string first;
    for (const std::string& tier : tiers) {
        std::string target = PathFor(tier, stamp, sequence);
        if (first.empty()) {
            fs::rename(TempPath(), target, error);
            // The other tiers get hard links to the first file, which take no second copy of the
            // data; where linking fails, the file is copied.
            first = target;
        } else if (link(first.c_str(), target.c_str()) != 0) {
            fs::copy_file(first, target, fs::copy_options::overwrite_existing, error);
        }
        if (error) {
            Log::Error("Could not keep the backup " + target + ": " + error.message());
            return false;
        }
        Prune(tier);
    }
    return true;
}

void SaveBackups::Prune(std::string_view tier) const {
    auto it = std::find_if(Tiers().begin(), Tiers().end(), [&](const Tier& t) { return t.name == tier; });
    if (it == Tiers().end()) return;
    int kept = 0;
    for (const Backup& b : List()) {
        // kept counts only files of this tier, newest first, so with keep 10 the eleventh and
        // older go.
        if (b.tier != tier || ++kept <= it->keep) continue;
        std::error_code error;
        fs::remove(b.path, error);
    }
}

std::optional<SaveBackups::Backup> SaveBackups::NewestGood() const {
    for (const Backup& b : List()) {
        SaveFileReader::Result read = SaveFileReader::Read(b.path);
        if (read.status == SaveFileReader::Status::Ok) return b;
        Log::Warning("Backup " + b.path + " cannot be used: " + read.error);
    }
    return std::nullopt;
}

bool SaveBackups::DropOldest() const {
    std::vector<Backup> all = List();
    // The last remaining backup is never given up for space.
    if (all.size() < 2) return false;
    std::error_code error;
    fs::remove(all.back().path, error);
    Log::Warning("Removed the oldest backup " + all.back().path + " to leave room for the save");
    return !error;
}

std::uint64_t SaveBackups::FreeBytes() const {
    if (freeSpace) return freeSpace(folder_);
    std::error_code error;
    // Asks about the parent, as the backup folder may not exist yet. An unknown amount counts as
    // unlimited rather than as a full disk.
    fs::space_info space = fs::space(fs::path(folder_).parent_path(), error);
    return error ? UINT64_MAX : static_cast<std::uint64_t>(space.available);
}

// Whatever was at target is gone even when this fails, so target must not be the only copy of
// anything.
bool SaveBackups::PrepareRestore(const Backup& backup, const std::string& target, std::string_view notice) {
    std::error_code error;
    // A journal or WAL left from the old file could be replayed by SQLite into the new one.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(target + suffix, error);
    fs::copy_file(backup.path, target, fs::copy_options::overwrite_existing, error);
    sqlite3* raw = nullptr;
    bool ok = !error && sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // Takes the handle even when opening failed, since SQLite may still have allocated one that
    // needs closing.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    // The notice goes in with the values: a restored save is never opened untold.
    ok = ok && sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    int version = ok ? SaveFormat::VersionOf(raw) : -1;
    // Migration and notice share one transaction: the first failure skips the COMMIT, and closing
    // the database rolls everything back.
    ok = ok && (version == SaveFormat::kVersion || SaveFormat::Migrate(raw, version)) &&
         SaveFormat::SetMeta(raw, SaveFormat::kNoticeMeta, notice) &&
         sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Read before db.reset(), because the message belongs to the open handle.
    std::string why = error ? error.message() : raw ? sqlite3_errmsg(raw) : "it cannot be opened";
    db.reset();
    if (ok) return true;
    Log::Error("Could not restore the backup " + backup.path + " to " + target + ": " + why);
    fs::remove(target, error);
    return false;
}

}  // namespace engine
