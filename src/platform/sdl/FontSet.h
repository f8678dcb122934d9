#pragma once

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "platform/sdl/FontLocator.h"

namespace engine {

// The interface fonts by size, weight and outline, and which of them draws a character:
// DejaVu Sans first, Noto Sans CJK for what it lacks (in its Japanese face while the game is
// in Japanese, else the Simplified Chinese one), so a glyph is missing only when both lack it.
class FontSet {
public:
    enum Slot : int { kLatin = 0, kCjk = 1 };

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool HasFont() const { return !files_[kLatin][0].path.empty(); }
    // Null when the slot's font is not installed or does not open (logged once).
    TTF_Font* Get(int slot, int pixels, bool bold, int outline = 0);
    // The first slot whose font has the character; the Latin one when none has it.
    int SlotFor(char32_t c, int pixels, bool bold);
    // Switches the CJK face to the Japanese or the Chinese forms of the shared characters.
    void UseJapanese(bool japanese);
    // The CJK faces have arrived since the start: looked up again, every font opened anew.
    void FindAgain();
    // Characters asked for that no font has (each would show as a box); not those of the CJK
    // faces while they are still to come.
    long long Missing() const { return missing_; }

private:
    void CloseAll();

    FontLocator::File files_[2][2];  // [slot][bold]
    bool japanese_ = false;
    long long missing_ = 0;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;  // slot, pixels, bold, outline
};

}  // namespace engine
