#include "platform/sdl/FontSet.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

// Sizes and outlines add fonts as the texts ask for them; past this many all are closed and
// opened again on demand, so a long session with many shrunk texts holds few.
constexpr std::size_t kMostFonts = 48;

}  // namespace

FontSet::FontSet() {
    files_[kLatin][0] = FontLocator::Find(false);
    files_[kLatin][1] = FontLocator::Find(true);
    FindAgain();
    if (files_[kCjk][0].path.empty() && !FontLocator::CjkComesLater())
        Log::Warning("FontSet: no CJK font (install fonts-noto-cjk); Chinese and Japanese show boxes");
}

FontSet::~FontSet() { CloseAll(); }

void FontSet::CloseAll() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

// Fonts that come later are told by FindAgain: a face not found is not looked for on every draw.
void FontSet::UseJapanese(bool japanese) {
    if (japanese == japanese_) return;
    japanese_ = japanese;
    FindAgain();
}

void FontSet::FindAgain() {
    files_[kCjk][0] = FontLocator::FindCjk(false, japanese_);
    files_[kCjk][1] = FontLocator::FindCjk(true, japanese_);
    CloseAll();
}

TTF_Font* FontSet::Get(int slot, int pixels, bool bold, int outline) {
    auto key = std::make_tuple(slot, pixels, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMostFonts) CloseAll();
    const FontLocator::File& file = !files_[slot][bold].path.empty() ? files_[slot][bold] : files_[slot][0];
    TTF_Font* font = nullptr;
    if (!file.path.empty()) {
        font = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
        if (!font) Log::Error("FontSet: cannot open " + file.path + ": " + TTF_GetError());
        else TTF_SetFontOutline(font, outline);
    }
    fonts_[key] = font;
    return font;
}

int FontSet::SlotFor(char32_t c, int pixels, bool bold) {
    if (c < 0x80) return kLatin;
    for (int slot : {kLatin, kCjk}) {
        TTF_Font* font = Get(slot, pixels, bold);
        if (font && TTF_GlyphIsProvided32(font, c)) return slot;
    }
    if (!files_[kCjk][0].path.empty() || !FontLocator::CjkComesLater()) ++missing_;
    return kLatin;
}

}  // namespace engine
