#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

// Rendered strings by font size, weight, outline, wrap width and alignment, as white
// textures the drawing tints. At most kCapacity strings are kept (more only while one frame
// draws more); when full, the one drawn longest ago goes. Without a font (logged once) nothing is drawn.
class TextCache {
public:
    static constexpr std::size_t kCapacity = 256;

    struct Key {
        std::string text;
        int pixels;
        bool bold;
        int outline;
        int wrapWidth;  // 0: lines break only at newlines
        int align;      // TTF_WRAPPED_ALIGN_*
        auto Tie() const { return std::tie(text, pixels, bold, outline, wrapWidth, align); }
        friend bool operator<(const Key& a, const Key& b) { return a.Tie() < b.Tie(); }
    };
    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // larger by `outline` pixels on every side
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return !regular_.empty(); }
    // Null when the text is empty or cannot be rendered.
    const Entry* Get(const Key& key);
    void NextFrame() { ++frame_; }
    int TexturesCreated() const { return texturesCreated_; }
    std::size_t Size() const { return entries_.size(); }
    // Bytes of the strings' textures held (four a pixel, outlines included).
    std::size_t TextureBytes() const;

private:
    TTF_Font* Font(int pixels, bool bold, int outline);
    SDL_Texture* Render(const Key& key, int outline, int& w, int& h);
    void EvictOldest();

    SDL_Renderer* renderer_;
    std::string regular_;
    std::string bold_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
    int texturesCreated_ = 0;
};

}  // namespace engine
