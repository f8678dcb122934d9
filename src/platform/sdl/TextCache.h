#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

namespace engine {

// Rendered strings by font size, weight, outline, box and alignment, as white textures the
// drawing tints; each laid out by TextLayout, shrunk to fit its box and drawn glyph by glyph
// in the font that has it. At most kCapacity strings are kept (more only while one frame
// draws more); when full, the one drawn longest ago goes. Without a font (logged once) nothing is drawn.
class TextCache {
public:
    static constexpr std::size_t kCapacity = 256;

    struct Key {
        std::string text;
        int pixels;
        bool bold;
        int outline;
        bool wrap;     // lines break at the box's width too, not only at newlines
        int boxWidth;  // the box the text must fit; 0: no limit that way
        int boxHeight;
        int align;  // 0 left, 1 centre, 2 right
        auto Tie() const { return std::tie(text, pixels, bold, outline, wrap, boxWidth, boxHeight, align); }
        friend bool operator<(const Key& a, const Key& b) { return a.Tie() < b.Tie(); }
    };
    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // larger by `outline` pixels on every side
        int width = 0;
        int height = 0;
        SDL_Rect fillInk{};  // the part of each texture with any cover (empty: none)
        SDL_Rect outlineInk{};
        bool fits = true;  // false: drawn at the smallest size, and still larger than its box
        std::int64_t lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return fonts_.HasFont(); }
    // Null when the text is empty or cannot be rendered.
    const Entry* Get(const Key& key);
    void NextFrame() { ++frame_; }
    int TexturesCreated() const { return texturesCreated_; }
    // Fonts came after the start: every string is rendered again with them on its next draw.
    void FontsArrived();
    // Characters of the strings rendered so far that no font has.
    long long MissingGlyphs() const { return fonts_.Missing(); }
    std::size_t Size() const { return entries_.size(); }
    // Bytes of the strings' textures held (four a pixel, outlines included).
    std::size_t TextureBytes() const;

private:
    SDL_Texture* Render(const TextLayout::Block& block, bool bold, int outline, SDL_Rect& ink);
    // The bounds of the surface's pixels with any cover.
    static SDL_Rect Ink(const SDL_Surface& s);
    void EvictOldest();
    void Destroy(Entry& e);

    SDL_Renderer* renderer_;
    FontSet fonts_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
    int texturesCreated_ = 0;
};

}  // namespace engine
