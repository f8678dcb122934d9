#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class Sprite;

// Sprites rasterised from their SVG once per drawn size and packed into atlas pages. Drawn
// sizes are rounded up to quarter steps of a power of two of the sprite's own size, so a
// window growing in from scale 0 makes a handful of rasters, not one per frame.
class SpriteAtlas {
public:
    struct Region {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        SDL_Rect opaque{};  // the largest rect of wholly opaque pixels inside `src`, if any
    };

    explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The sprite at about `width` x `height` output pixels; a region without texture when
    // the SVG cannot be rasterised (logged once).
    Region Get(const Sprite& sprite, float width, float height);
    // Textures made since the start (atlas pages and large sprites on their own).
    int TexturesCreated() const { return texturesCreated_; }
    // Bytes of the pages and single sprites held (four a pixel).
    std::size_t TextureBytes() const { return textureBytes_; }

private:
    struct Page {
        SDL_Texture* texture;
        int size;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };
    Region Rasterise(const Sprite& sprite, int width, int height);
    Region Pack(SDL_Surface* surface);
    bool Place(Page& page, int w, int h, SDL_Rect& at);
    // The largest rect of the surface whose pixels all have full alpha (empty when none).
    static SDL_Rect OpaqueRect(const SDL_Surface& surface);
    SDL_Texture* NewTexture(int w, int h);

    SDL_Renderer* renderer_;
    // Compares keys as views, so a draw looks its region up without building a string (the
    // standard library's tuple order will not compare a string with a view under clang).
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
        template <typename K>
        static std::tuple<std::string_view, int, int> View(const K& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
    };
    // By SVG path and raster size.
    std::map<std::tuple<std::string, int, int>, Region, KeyLess> regions_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> singles_;
    int texturesCreated_ = 0;
    std::size_t textureBytes_ = 0;
};

}  // namespace engine
