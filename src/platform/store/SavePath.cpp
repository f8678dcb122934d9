#include "platform/store/SavePath.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SaveFileUnder(const std::filesystem::path& dataHome) {
    return (dataHome / "barnstack" / "save.db").string();
}
}  // namespace

std::string SavePath::Resolve(std::string_view overridePath) {
    if (!overridePath.empty()) return std::string(overridePath);
    return Default(Env("XDG_DATA_HOME"), Env("HOME"));
}

std::string SavePath::Default(std::string_view xdgDataHome, std::string_view home) {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return SaveFileUnder(xdgDataHome);
    // Without a home folder the save goes beside the game rather than nowhere.
    if (home.empty()) return SaveFileUnder(".");
    return SaveFileUnder(std::filesystem::path(home) / ".local" / "share");
}

}  // namespace engine
