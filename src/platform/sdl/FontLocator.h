#pragma once

#include <string>

namespace engine {

// Finds the interface font on this machine: DejaVu Sans (fonts-dejavu-core) through
// fontconfig, else a fixed list of the usual Debian paths. Empty when none is installed.
class FontLocator {
public:
    static std::string Find(bool bold);
};

}  // namespace engine
