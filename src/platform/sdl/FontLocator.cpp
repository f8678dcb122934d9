/*
 * Looks up a font file and its face index in two stages: a fontconfig query first, then fixed
 * paths tried in order. Both stages pass through the same file check, so a path that comes back
 * non-empty named an existing outline font file when checked. Failure at either stage is an empty
 * path, not an exception or a log entry; FontSet reads it as "not installed".
 */
#include "platform/sdl/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <initializer_list>

namespace engine {
namespace {

// The suffix test is case-sensitive, and the error_code overload makes a failed file lookup count
// as false instead of throwing. An empty path fails the suffix test.
bool Usable(const std::string& path) {
    std::error_code ec;
    bool outline = path.ends_with(".ttf") || path.ends_with(".ttc") || path.ends_with(".otf");
    return outline && std::filesystem::is_regular_file(path, ec);
}

#ifdef __EMSCRIPTEN__
// The browser build puts its fonts at their Debian paths: the fixed lists find them.
FontLocator::File FromFontconfig(const char*, const char*) { return {}; }
#else
// Fontconfig answers with whatever it has; only an outline font of the asked family will do.
FontLocator::File FromFontconfig(const char* name, const char* family) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) {
        FcFini();
        return {};
    }
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontLocator::File found;
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(matched)).starts_with(family)) {
        // The string belongs to `match`, so it is copied into `found` before the pattern is
        // destroyed below.
        found.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcFini();  // the answer is all we need; keep no caches alive
    return Usable(found.path) ? found : FontLocator::File{};
}
#endif

FontLocator::File FirstOf(std::initializer_list<FontLocator::File> files) {
    for (const FontLocator::File& f : files)
        if (Usable(f.path)) return f;
    return {};
}

}  // namespace

FontLocator::File FontLocator::Find(bool bold) {
    if (File f = FromFontconfig(bold ? "DejaVu Sans:bold" : "DejaVu Sans", "DejaVu Sans"); !f.path.empty())
        return f;
    // List order is preference: a bold request falls back to regular DejaVu Sans before trying
    // another family.
    return FirstOf({
        {bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
        {"/usr/share/fonts/truetype/freefont/FreeSans.ttf"},
    });
}

FontLocator::File FontLocator::FindCjk(bool bold, bool japanese) {
    const char* family = japanese ? "Noto Sans CJK JP" : "Noto Sans CJK SC";
    std::string name = std::string(family) + (bold ? ":bold" : "");
    if (File f = FromFontconfig(name.c_str(), family); !f.path.empty()) return f;
    // The collection's faces: 0 Japanese, 2 Simplified Chinese. The browser build fetches one
    // cut face of each instead.
    const long face = japanese ? 0 : 2;
    const std::string weight = bold ? "Bold" : "Regular";
    // Bold Japanese tries NotoSansCJK-Bold.ttc face 0, NotoSansCJK-Regular.ttc face 0,
    // NotoSansCJKjp-Bold.otf, then NotoSansCJKjp-Regular.otf. The .otf entries keep the default
    // index 0.
    return FirstOf({
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc", face},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", face},
        {std::string("/usr/share/fonts/opentype/noto/NotoSansCJK") + (japanese ? "jp" : "sc") + "-" + weight +
         ".otf"},
        {std::string("/usr/share/fonts/opentype/noto/NotoSansCJK") + (japanese ? "jp" : "sc") +
         "-Regular.otf"},
    });
}

// FontSet checks this before warning about an absent CJK font or counting a character as missing.
bool FontLocator::CjkComesLater() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

}  // namespace engine
