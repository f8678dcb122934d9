#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the game's content lives. The first of: the --resources flag, $BARNSTACK_RESOURCES,
// "resources" next to the program, the installed content folder (../share/games/barnstack from the
// program), the source tree the program was built from.
class ResourceFolder {
public:
    struct Candidates {
        std::string flag;
        std::string environment;
        std::filesystem::path executable;
        std::filesystem::path sourceTree;
    };

    static std::filesystem::path Choose(const Candidates& candidates);
    // Choose with this process's environment, executable and build.
    static std::filesystem::path Resolve(const std::string& flag);
    // Why `folder` cannot serve as the content folder; nullopt when it can.
    static std::optional<std::string> Problem(const std::filesystem::path& folder);
};
