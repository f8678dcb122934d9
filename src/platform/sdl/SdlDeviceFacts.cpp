/*
 * Translates SDL's preferred locales into the game's language names, without repeats and in order
 * of preference, and passes them with the platform name to the Device.
 */
#include "platform/sdl/SdlDeviceFacts.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Device.h"

namespace engine {
namespace {

// Only a may be null, which then matches nothing; a locale can come without a country.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

const char* LanguageName(const SDL_Locale& l) {
    // Taiwan, Hong Kong and Macau write traditional characters, which the game does not ship.
    if (Is(l.language, "zh") && (Is(l.country, "TW") || Is(l.country, "HK") || Is(l.country, "MO")))
        return "ChineseTraditional";
    // Matches the language alone, so the traditional Chinese countries have to be tested first: zh
    // with TW never gets here, zh with CN gives ChineseSimplified.
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},    {"zh", "ChineseSimplified"}, {"fr", "French"},   {"de", "German"},
        {"es", "Spanish"},    {"it", "Italian"},           {"ja", "Japanese"}, {"ko", "Korean"},
        {"pt", "Portuguese"}, {"ru", "Russian"},           {"nl", "Dutch"},    {"tr", "Turkish"},
    };
    for (const auto& [c, name] : kNames)
        if (Is(l.language, c)) return name;
    return nullptr;
}

}  // namespace

void SdlDeviceFacts::Fill(Device& device) {
    device.SetPlatform(SDL_GetPlatform());
    FillLanguages(device);
}

void SdlDeviceFacts::FillLanguages(Device& device) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return;
    std::vector<std::string> names;
    // SDL ends the array with an entry whose language is null. Locales en-US, en-GB, fr-FR give
    // English, French; languages without a name are skipped.
    for (const SDL_Locale* l = locales; l->language; ++l)
        if (const char* name = LanguageName(*l);
            name && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    // One call frees the whole array; the names were copied before.
    SDL_free(locales);
    device.SetLanguages(std::move(names));
}

}  // namespace engine
