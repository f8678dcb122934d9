/*
 * Files, lists, thins out and restores copies of a save, with the file names as the only record:
 * List scans the folder anew on each call and Parse turns names back into tier and time. A caller
 * asks DueTiers what is due, writes one copy to TempPath and hands both to Keep, which names it
 * for each tier and prunes. For a rescue, NewestGood finds a readable copy and CopyInto puts it in
 * place of the save.
 */
#include "platform/store/SaveBackups.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/SaveFileReader.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;

bool Ends(std::string_view text, std::string_view end) { return text.ends_with(end); }
}  // namespace

const std::vector<SaveBackups::Tier>& SaveBackups::Tiers() {
    static const std::vector<Tier> tiers = {
        {"minute", kMinute, 10}, {"tenminute", 10 * kMinute, 6}, {"hour", kHour, 24}, {"day", kDay, 7},
        {kManual, 0, 5}};
    return tiers;
}

// "/a/save.db" gives the folder "/a/backups" and the stem "save". The folder is not created here.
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

std::optional<std::int64_t> SaveBackups::ParseStamp(std::string_view text) {
    std::tm utc{};
    std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y%m%dT%H%M%SZ", &utc);
    // The whole text must match, so trailing characters after the Z are refused. timegm then reads
    // the fields as UTC; mktime would shift them by the local zone.
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(timegm(&utc));
}

std::string SaveBackups::LocalClock(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

std::string SaveBackups::PathFor(std::string_view tier, std::int64_t stamp) const {
    return folder_ + "/" + stem_ + "." + std::string(tier) + "." + Stamp(stamp) + ".db";
}

std::optional<SaveBackups::Backup> SaveBackups::Parse(const std::string& path) const {
    std::string name = fs::path(path).filename().string();
    if (!name.starts_with(stem_ + ".") || !Ends(name, ".db")) return std::nullopt;
    std::string_view middle(name);
    // The 4 is the dot after the stem plus ".db". With the stem "save",
    // "save.hour.20250131T120000Z.db" has 29 characters, and the 21 from position 5 are
    // "hour.20250131T120000Z". For "save.db" the count wraps round, substr clamps it, and "db" is
    // refused below for lack of a dot.
    middle = middle.substr(stem_.size() + 1, middle.size() - stem_.size() - 4);
    std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view tier = middle.substr(0, dot);
    auto stamp = ParseStamp(middle.substr(dot + 1));
    // Files with an unknown tier are not listed, so Prune never deletes them.
    bool known = std::any_of(Tiers().begin(), Tiers().end(), [&](const Tier& t) { return t.name == tier; });
    if (!stamp || !known) return std::nullopt;
    return Backup{path, std::string(tier), *stamp};
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> found;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (auto backup = Parse(entry.path().string())) found.push_back(*backup);
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.path > b.path;
    });
    return found;
}

std::vector<std::string> SaveBackups::DueTiers(std::int64_t now) const {
    std::vector<Backup> all = List();
    std::vector<std::string> due;
    for (const Tier& tier : Tiers()) {
        if (tier.period == 0) continue;
        // List is sorted newest first, so the first match is the tier's newest. A minute backup
        // stamped 12:00:00 makes the tier due again at 12:01:00 exactly.
        auto newest = std::find_if(all.begin(), all.end(), [&](const Backup& b) { return b.tier == tier.name; });
        // A stamp in the future means the clock went back: that backup says nothing about now.
        if (newest == all.end() || now - newest->stamp >= tier.period || newest->stamp > now)
            due.emplace_back(tier.name);
    }
    return due;
}

bool SaveBackups::Keep(const std::vector<std::string>& tiers, std::int64_t stamp) {
    std::error_code error;
    std::string first;
    for (const std::string& tier : tiers) {
        std::string target = PathFor(tier, stamp);
        // The first tier takes the temporary file itself by rename; later tiers get hard links to
        // it, which share its data. A kept backup must therefore not be edited in place, as that
        // would change it under every tier.
        if (first.empty()) {
            fs::rename(TempPath(), target, error);
            first = target;
        } else if (link(first.c_str(), target.c_str()) != 0) {
            // Where no link can be made, a full copy takes its place. This call also sets the
            // error checked below.
            fs::copy_file(first, target, fs::copy_options::overwrite_existing, error);
        }
        if (error) {
            Log::Error("Could not keep the backup " + target + ": " + error.message());
            return false;
        }
        // Prunes only after the new copy is filed, so the tier is not thinned out for a backup
        // that failed.
        Prune(tier);
    }
    return true;
}

void SaveBackups::Prune(std::string_view tier) const {
    auto it = std::find_if(Tiers().begin(), Tiers().end(), [&](const Tier& t) { return t.name == tier; });
    if (it == Tiers().end()) return;
    int kept = 0;
    for (const Backup& b : List()) {
        // The count rises only for this tier, newest first: with keep at 10, the eleventh and
        // older ones go.
        if (b.tier != tier || ++kept <= it->keep) continue;
        std::error_code error;
        fs::remove(b.path, error);
    }
}

std::optional<SaveBackups::Backup> SaveBackups::NewestGood() const {
    for (const Backup& b : List()) {
        SaveFileReader::Result read = SaveFileReader::Read(b.path);
        // A file in a newer format is passed over just like a damaged one.
        if (read.status == SaveFileReader::Status::Ok) return b;
        Log::Warning("Backup " + b.path + " cannot be used: " + read.error);
    }
    return std::nullopt;
}

bool SaveBackups::CopyInto(const Backup& backup, const std::string& savePath) {
    std::string temp = savePath + ".restore";
    std::error_code error;
    // The temporary file lies beside the save, so the rename stays within one folder and the old
    // save remains until the copy is complete.
    fs::copy_file(backup.path, temp, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(temp, savePath, error);
    if (!error) return true;
    // Logged before the clean-up, because remove overwrites the error.
    Log::Error("Could not restore the backup " + backup.path + " to " + savePath + ": " + error.message());
    fs::remove(temp, error);
    return false;
}

}  // namespace engine
