#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The backups of one save file, in "backups/" beside it, named "<stem>.<tier>.<UTC stamp>.db".
// Each tier keeps its newest few: one a minute for 10 minutes, one every 10 minutes for an
// hour, one an hour for a day, one a day for a week, and the copies kept before an import.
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
        std::int64_t stamp = 0;  // seconds since 1970, UTC
    };
    static constexpr std::string_view kManual = "manual";

    explicit SaveBackups(const std::string& savePath);

    const std::string& Folder() const { return folder_; }
    // Every backup on disk, newest first.
    std::vector<Backup> List() const;
    // The timed tiers whose newest backup is older than their period at `now`.
    std::vector<std::string> DueTiers(std::int64_t now) const;
    // Where a backup under way is written.
    std::string TempPath() const { return folder_ + "/" + stem_ + ".tmp"; }
    // Files a finished and checked backup at TempPath under every tier, then prunes those tiers.
    bool Keep(const std::vector<std::string>& tiers, std::int64_t stamp);
    // The newest backup that passes its check, with its values read.
    std::optional<Backup> NewestGood() const;
    // Copies `backup` to `savePath` through a temporary file, so the save is whole or absent.
    static bool CopyInto(const Backup& backup, const std::string& savePath);

    static const std::vector<Tier>& Tiers();
    static std::string Stamp(std::int64_t seconds);
    static std::optional<std::int64_t> ParseStamp(std::string_view text);
    // "12:04": the local time of day a backup was taken.
    static std::string LocalClock(std::int64_t seconds);

private:
    std::optional<Backup> Parse(const std::string& path) const;
    void Prune(std::string_view tier) const;
    std::string PathFor(std::string_view tier, std::int64_t stamp) const;

    std::string folder_;
    std::string stem_;
};

}  // namespace engine
