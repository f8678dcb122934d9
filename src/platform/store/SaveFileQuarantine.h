#pragma once

#include <optional>
#include <string>

namespace engine {

// Moves a broken save file (and its journal files) out of the way so a new one can start,
// keeping every old byte for whoever wants to rescue it.
class SaveFileQuarantine {
public:
    // Renames `path` to "<path>.corrupt-<stamp>", adding "-2", "-3", … when that name is taken;
    // never replaces an existing file. Returns the new name, or nothing when the move failed.
    static std::optional<std::string> MoveAside(const std::string& path, const std::string& stamp);
    // The current UTC time as 20250131T235959Z.
    static std::string UtcStamp();

private:
    static bool RenameNoReplace(const std::string& from, const std::string& to);
    static bool MoveJournals(const std::string& path, const std::string& aside);
};

}  // namespace engine
