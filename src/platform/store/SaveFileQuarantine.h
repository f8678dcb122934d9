#pragma once

#include <optional>
#include <string>

namespace engine {

// Keeps a broken save file aside (and moves its journal files there) before a restored or new
// save is renamed over it, keeping every old byte for whoever wants to rescue it. The file
// itself stays in place until then, so a crash in between never leaves no save at all.
class SaveFileQuarantine {
public:
    // Links (or copies) `path` to "<path>.corrupt-<stamp>", adding "-2", "-3", … when that name
    // is taken; never replaces an existing file. Returns the new name, or nothing on failure.
    static std::optional<std::string> KeepAside(const std::string& path, const std::string& stamp);
    // The current UTC time as 20250131T235959Z.
    static std::string UtcStamp();

private:
    static bool LinkNoReplace(const std::string& from, const std::string& to);
    static bool RenameNoReplace(const std::string& from, const std::string& to);
    static bool MoveJournals(const std::string& path, const std::string& aside);
};

}  // namespace engine
