#pragma once

#include <string>
#include <variant>

namespace engine {

// One typed value of the settings store, as read from or written to a save file.
using StoreValue = std::variant<int, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;

    bool operator==(const StoreEntry&) const = default;
};

}  // namespace engine
