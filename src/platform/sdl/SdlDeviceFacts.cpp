/*
 * Asks SDL for the platform name and the user's preferred languages and writes the first language
 * the table knows into Device.
 */
#include "platform/sdl/SdlDeviceFacts.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Device.h"

namespace engine {
namespace {

const char* LanguageName(const char* code) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"zh", "ChineseSimplified"}, {"fr", "French"},   {"de", "German"},
        {"es", "Spanish"}, {"it", "Italian"},           {"ja", "Japanese"}, {"ko", "Korean"},
        {"pt", "Portuguese"}, {"ru", "Russian"},        {"nl", "Dutch"},    {"tr", "Turkish"},
    };
    // Compares the whole code, case included; an unlisted one gives null.
    for (const auto& [c, name] : kNames)
        if (std::strcmp(c, code) == 0) return name;
    return nullptr;
}

}  // namespace

void SdlDeviceFacts::Fill(Device& device) {
    device.SetPlatform(SDL_GetPlatform());
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Without a list the device's language stays as it was.
    if (!locales) return;
    // The list runs by preference and ends at a null language: sv, fr gives French, as sv is not
    // in the table.
    for (const SDL_Locale* l = locales; l->language; ++l)
        if (const char* name = LanguageName(l->language)) {
            device.SetLanguage(name);
            break;
        }
    SDL_free(locales);
}

}  // namespace engine
