#pragma once

#include <span>
#include <string_view>

// The languages the game can be played in: the language table's column code, the platform's
// name for the language and the name its speakers know it by. A language is offered only
// when its column in the table holds texts.
class GameLanguages {
public:
    struct Language {
        std::string_view code;          // "DE"
        std::string_view platformName;  // "German"
        std::string_view ownName;       // "Deutsch"
    };

    static std::span<const Language> All();
    static const Language* ByCode(std::string_view code);
    // "Chinese" and "ChineseSimplified" both read the Simplified Chinese column.
    static const Language* ByPlatformName(std::string_view name);
    static const Language& English() { return All().front(); }
};
