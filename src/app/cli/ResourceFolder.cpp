/*
 * Picks the content folder and tells whether it can be used. Resolve collects the candidates from
 * the running process and leaves the choice to Choose, which depends only on its arguments and the
 * disk. Problem is a separate step, so a resolved folder may still turn out unusable.
 */
#include "app/cli/ResourceFolder.h"

#include <cstdlib>
#include <fstream>

namespace {

// Files every run reads first; if they cannot be read, nothing else will be.
constexpr const char* kMarkers[] = {"refdata/world.txt", "ui/UIRoot.json"};

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

// A flag or environment value wins even when no such folder exists, so a mistyped path reaches
// Problem instead of giving way to another folder.
std::filesystem::path ResourceFolder::Choose(const Candidates& c) {
    if (!c.flag.empty()) return c.flag;
    if (!c.environment.empty()) return c.environment;
    std::filesystem::path bin = c.executable.parent_path();
    for (const std::filesystem::path& folder : {bin / "resources", bin / BARNSTACK_SHARE_FROM_BIN})
        if (IsFolder(folder)) return folder.lexically_normal();
    return c.sourceTree;
}

std::filesystem::path ResourceFolder::Resolve(const std::string& flag) {
    const char* env = std::getenv("BARNSTACK_RESOURCES");
    std::error_code ec;
    return Choose({flag, env ? env : "", std::filesystem::read_symlink("/proc/self/exe", ec),
                   BARNSTACK_SOURCE_RESOURCES});
}

std::optional<std::string> ResourceFolder::Problem(const std::filesystem::path& folder) {
    if (!IsFolder(folder)) return "no such folder";
    for (const char* marker : kMarkers) {
        std::ifstream in(folder / marker);
        // Peeking reads the first byte, so an empty marker file counts as unreadable too.
        if (!in || in.peek() == std::ifstream::traits_type::eof())
            return std::string("cannot read ") + marker;
    }
    return std::nullopt;
}
