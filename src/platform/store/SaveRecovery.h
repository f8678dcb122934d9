#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFileReader.h"

namespace engine {

// Puts a save in place before the game opens it: leftovers of an interrupted write are removed,
// a damaged save is kept aside and replaced by the newest good backup (a new game only without
// one), and a missing save is restored from its backups when there are any. A replacement is
// built beside the save and renamed over it, so a crash at any step leaves the old save or the
// new one; what the player must be told is written into the new file, and shown until seen.
class SaveRecovery {
public:
    // The read of what is at `path` afterwards.
    static SaveFileReader::Result Prepare(const std::string& path, const SaveBackups& backups);
    // Builds a new, empty save at `path` (through a file beside it), carrying `notice`.
    static bool CreateFresh(const std::string& path, std::string_view notice = {});

    // Called between the steps of a replacement ("built", "kept aside", "in place"); tests stop
    // the process there to prove that every step leaves a save to open.
    static inline std::function<void(std::string_view step)> stepHook;

private:
    static void RemoveLeftovers(const std::string& path, const SaveBackups& backups);
    static void Replace(const std::string& path, const SaveBackups& backups,
                        const SaveFileReader::Result& damaged);
    static bool RestoreMissing(const std::string& path, const SaveBackups& backups);
    static bool BuildFresh(const std::string& file, std::string_view notice);
    static void Step(std::string_view step);
};

}  // namespace engine
