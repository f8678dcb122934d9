#include "platform/sdl/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// The browser build packs the DejaVu files at their Debian paths: the fixed list finds them.
std::string FromFontconfig(bool) { return {}; }
#else
std::string FromFontconfig(bool bold) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (!pattern) {
        FcFini();
        return {};
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcFini();  // the answer is all we need; keep no caches alive
    // Fontconfig answers with whatever it has; only a TrueType file will do.
    std::error_code ec;
    return path.ends_with(".ttf") && std::filesystem::is_regular_file(path, ec) ? path : std::string();
}
#endif

}  // namespace

std::string FontLocator::Find(bool bold) {
    if (std::string path = FromFontconfig(bold); !path.empty()) return path;
    const char* fixed[] = {
        bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    };
    std::error_code ec;
    for (const char* p : fixed)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

}  // namespace engine
