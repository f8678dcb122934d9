#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where the save file lives: $XDG_DATA_HOME/barnstack/save.db, else ~/.local/share/barnstack/save.db.
class SavePath {
public:
    // `overridePath` (from --save) wins when given; otherwise the default from the environment.
    static std::string Resolve(std::string_view overridePath = {});
    // The default for the given environment values (empty when unset).
    static std::string Default(std::string_view xdgDataHome, std::string_view home);
};

}  // namespace engine
