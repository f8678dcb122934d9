/*
 * Holds the fixed list of languages and finds entries in it by linear search, returning pointers
 * into static storage, or null for an unlisted name.
 */
#include "refdata/tables/GameLanguages.h"

namespace {

// English must stay first, since English() returns the front entry.
constexpr GameLanguages::Language kLanguages[] = {
    {"EN", "English", "English"}, {"CN", "ChineseSimplified", "简体中文"},
    {"ES", "Spanish", "Español"}, {"PT", "Portuguese", "Português (Brasil)"},
    {"DE", "German", "Deutsch"},  {"JA", "Japanese", "日本語"},
};

}  // namespace

std::span<const GameLanguages::Language> GameLanguages::All() { return kLanguages; }

const GameLanguages::Language* GameLanguages::ByCode(std::string_view code) {
    for (const Language& l : kLanguages)
        if (l.code == code) return &l;
    return nullptr;
}

const GameLanguages::Language* GameLanguages::ByPlatformName(std::string_view name) {
    // Maps the short name onto the listed one before the search.
    if (name == "Chinese") name = "ChineseSimplified";
    for (const Language& l : kLanguages)
        if (l.platformName == name) return &l;
    return nullptr;
}
