#pragma once

#include <string>

namespace engine {

// What a text set by the game reads as on screen. The game plugs in its language table once
// it is loaded; until then, and for texts that are no key of it, a text reads as itself.
class ShownText {
public:
    // Gives the shown text of `text`, or `text` itself; the reference must outlive the frame.
    using Translator = const std::string& (*)(const std::string& text);

    static void SetTranslator(Translator translator) { translator_ = translator; }
    static const std::string& Of(const std::string& text) { return translator_ ? translator_(text) : text; }
    // The language table's code of the language on screen ("EN", "CN", "JA", …): the drawing
    // picks the regional forms of the CJK glyphs by it.
    static const std::string& LanguageCode() { return languageCode_; }
    static void SetLanguageCode(std::string code) { languageCode_ = std::move(code); }

private:
    static inline Translator translator_ = nullptr;
    static inline std::string languageCode_ = "EN";
};

}  // namespace engine
