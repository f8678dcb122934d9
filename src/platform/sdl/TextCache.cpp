/*
 * Keeps rendered strings as textures, keyed by text, size and layout. Get returns a stored entry,
 * or lays the text out, renders the fill and then the outline, and stores the result, evicting
 * first when full. Entries carry the number of the frame that last used them, so NextFrame has to
 * be called for each frame; without it no entry counts as old and nothing is evicted.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ShownText.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf is started only when nothing else has done so; the destructor leaves it running.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("TextCache: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    if (!HasFont()) Log::Error("TextCache: no font found (install fonts-dejavu-core); texts are not drawn");
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) Destroy(e);
}

void TextCache::Destroy(Entry& e) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
}

// Pointers from Get and the textures behind them are gone after this.
void TextCache::FontsArrived() {
    fonts_.FindAgain();
    for (auto& [key, e] : entries_) Destroy(e);
    entries_.clear();
}

// Each run rendered in its own font, outlined or not, onto one surface: with an outline the
// surface is larger by it on every side and each run's outlined glyphs sit where its fill does.
SDL_Texture* TextCache::Render(const TextLayout::Block& block, bool bold, int outline, SDL_Rect& ink) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, block.width + 2 * outline),
                                       std::max(1, block.height + 2 * outline), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // White with no cover: blending a white run onto it keeps its edges white, only less opaque.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    for (const TextLayout::Run& run : block.runs) {
        TTF_Font* font = fonts_.Get(run.slot, block.pixels, bold, outline);
        SDL_Surface* part =
            font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        // A run without a font or a rendering is left out and the others still show.
        if (!part) continue;
        SDL_Rect at{run.x, run.y, part->w, part->h};
        SDL_BlitSurface(part, nullptr, s, &at);
        SDL_FreeSurface(part);
    }
    ink = Ink(*s);
    // The surface has an alpha channel, so SDL blends it by default and the texture inherits that
    // mode.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) ++texturesCreated_;
    return t;
}

SDL_Rect TextCache::Ink(const SDL_Surface& s) {
    // The bounds start inside out, so x1 stays -1 when no pixel has any cover.
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] >> 24)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

const TextCache::Entry* TextCache::Get(const Key& key) {
    if (key.text.empty() || !HasFont() || key.pixels <= 0) return nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // A string that failed to render stays stored without a fill, so it is not laid out again
        // on each draw.
        return it->second.fill ? &it->second : nullptr;
    }
    if (entries_.size() >= kCapacity) EvictOldest();
    // Has to come before Fit and Render, which both work with fonts_.
    fonts_.UseJapanese(ShownText::LanguageCode() == "JA");
    TextLayout::Block block = TextLayout::Fit(fonts_, key.text, key.pixels, key.bold, key.wrap, key.boxWidth,
                                              key.boxHeight, key.align);
    Entry e;
    e.lastUsed = frame_;
    e.fits = block.fits;
    e.width = block.width;
    e.height = block.height;
    if (block.width > 0 && block.height > 0) e.fill = Render(block, key.bold, 0, e.fillInk);
    if (e.fill && key.outline > 0) e.outline = Render(block, key.bold, key.outline, e.outlineInk);
    auto& stored = entries_[key] = e;
    return stored.fill ? &stored : nullptr;
}

std::size_t TextCache::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, e] : entries_) {
        // For 100 x 20 with outline 2, the fill has 2000 pixels and the outline 104 x 24 = 2496,
        // together 17984 bytes.
        auto pixels = static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height);
        int pad = e.outline ? 2 * key.outline : 0;
        if (e.outline)
            pixels += static_cast<std::size_t>(e.width + pad) * static_cast<std::size_t>(e.height + pad);
        bytes += pixels * 4;
    }
    return bytes;
}

void TextCache::EvictOldest() {
    // If even the smallest lastUsed is this frame's, every entry is in use.
    auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    // The frame's own strings stay until it is drawn: the cache outgrows its capacity instead.
    if (oldest == entries_.end() || oldest->second.lastUsed == frame_) return;
    Destroy(oldest->second);
    entries_.erase(oldest);
}

}  // namespace engine
