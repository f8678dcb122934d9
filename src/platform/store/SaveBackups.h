#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The backups of one save file, in "backups/" beside it, named
// "<stem>.<tier>.<sequence>.<UTC stamp>.db". The sequence only grows, so the order of backups
// never depends on the clock (the stamp is what the player is shown); names from before the
// sequence ("<stem>.<tier>.<stamp>.db") count as older than every numbered one. Each tier keeps
// its newest few: one a minute for 10 minutes, one every 10 minutes for an hour, one an hour for
// a day, one a day for a week, and the copies kept before an import or a restore.
class SaveBackups {
public:
    struct Tier {
        std::string_view name;
        std::int64_t period;  // seconds between two backups of the tier; 0: only on request
        int keep;             // how many of the tier stay
    };
    struct Backup {
        std::string path;
        std::string tier;
        std::int64_t stamp = 0;     // seconds since 1970, UTC, by the clock of the time
        std::int64_t sequence = 0;  // 0 for a backup named before sequences
    };
    static constexpr std::string_view kManual = "manual";

    explicit SaveBackups(const std::string& savePath);

    const std::string& Folder() const { return folder_; }
    // Every backup on disk, newest (highest sequence) first.
    std::vector<Backup> List() const;
    // The highest sequence on disk (0 without numbered backups).
    std::int64_t HighestSequence() const;
    // The timed tiers whose newest backup was taken a period or more before `now`, or after it
    // (the clock went back since).
    std::vector<std::string> DueTiers(std::int64_t now) const;
    // Where a backup under way is written.
    std::string TempPath() const { return folder_ + "/" + stem_ + ".tmp"; }
    // Files a finished and checked backup at TempPath under every tier, then prunes those tiers.
    bool Keep(const std::vector<std::string>& tiers, std::int64_t stamp, std::int64_t sequence);
    // The newest backup that passes its check.
    std::optional<Backup> NewestGood() const;
    // Removes the oldest backup of all, never the last one; false when none was removed.
    bool DropOldest() const;
    // Bytes the user may still write in the folder of the backups (and of the save).
    std::uint64_t FreeBytes() const;
    // How free space is read: the file system's own account; tests give a small disk.
    static inline std::function<std::uint64_t(const std::string& folder)> freeSpace;
    // Copies `backup` to `target` as a save of this version carrying `notice` for the player
    // (told at the next start, until seen). The caller renames it into place.
    static bool PrepareRestore(const Backup& backup, const std::string& target, std::string_view notice);

    static const std::vector<Tier>& Tiers();
    static std::string Stamp(std::int64_t seconds);
    static std::optional<std::int64_t> ParseStamp(std::string_view text);
    // "2027-01-03 12:04": the local date and time a backup was taken.
    static std::string LocalTime(std::int64_t seconds);

private:
    std::optional<Backup> Parse(const std::string& path) const;
    void Prune(std::string_view tier) const;
    std::string PathFor(std::string_view tier, std::int64_t stamp, std::int64_t sequence) const;

    std::string folder_;
    std::string stem_;
};

}  // namespace engine
