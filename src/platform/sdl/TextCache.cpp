#include "platform/sdl/TextCache.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/FontLocator.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("TextCache: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    regular_ = FontLocator::Find(false);
    bold_ = FontLocator::Find(true);
    if (regular_.empty())
        Log::Error("TextCache: no font found (install fonts-dejavu-core); texts are not drawn");
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) {
        SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixels, bool bold, int outline) {
    auto key = std::make_tuple(pixels, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) Log::Error("TextCache: cannot open " + path + ": " + TTF_GetError());
    else TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

SDL_Texture* TextCache::Render(const Key& key, int outline, int& w, int& h) {
    TTF_Font* font = Font(key.pixels, key.bold, outline);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                   static_cast<Uint32>(key.wrapWidth));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) ++texturesCreated_;
    return t;
}

const TextCache::Entry* TextCache::Get(const Key& key) {
    if (key.text.empty() || !HasFont() || key.pixels <= 0) return nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.fill ? &it->second : nullptr;
    }
    if (entries_.size() >= kCapacity) EvictOldest();
    Entry e;
    e.lastUsed = frame_;
    e.fill = Render(key, 0, e.width, e.height);
    int ow = 0;
    int oh = 0;
    if (e.fill && key.outline > 0) e.outline = Render(key, key.outline, ow, oh);
    auto& stored = entries_[key] = e;
    return stored.fill ? &stored : nullptr;
}

std::size_t TextCache::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, e] : entries_) {
        auto pixels = static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height);
        int pad = e.outline ? 2 * key.outline : 0;
        if (e.outline) pixels += static_cast<std::size_t>(e.width + pad) * static_cast<std::size_t>(e.height + pad);
        bytes += pixels * 4;
    }
    return bytes;
}

void TextCache::EvictOldest() {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    // The frame's own strings stay until it is drawn: the cache outgrows its capacity instead.
    if (oldest == entries_.end() || oldest->second.lastUsed == frame_) return;
    if (oldest->second.fill) SDL_DestroyTexture(oldest->second.fill);
    if (oldest->second.outline) SDL_DestroyTexture(oldest->second.outline);
    entries_.erase(oldest);
}

}  // namespace engine
