#pragma once

#include <span>
#include <string>
#include <string_view>

// The save format: every key (or key pattern) the game writes into the store, with its value
// type, the class that owns it and the save-format version it came in. `{N}` stands for a
// decimal number (an id), `{NAME}` for a name (an enumeration member, an advert placement).
// docs/save-format.md is made from this list, and a test checks that a played game writes
// nothing it does not name. A key is never renamed in place: players' saves hold it.
class SaveKeyCatalogue {
public:
    enum class Type { Int, Float, String };

    struct Key {
        std::string_view pattern;
        Type type;
        std::string_view owner;
        int since;  // the save-format version that brought it
        std::string_view meaning;
    };

    static std::span<const Key> Keys();
    // The entry whose pattern `key` matches, or null.
    static const Key* Find(std::string_view key);
    static bool Matches(std::string_view pattern, std::string_view key);
    static std::string_view TypeName(Type type);
    // docs/save-format.md.
    static std::string Markdown();
};
