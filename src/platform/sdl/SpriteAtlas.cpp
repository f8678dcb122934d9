/*
 * Turns a sprite and a drawn size into a region of a texture. Get rounds the size to a bucket and
 * looks it up by path and raster size; on a miss it rasterises the SVG, packs the pixels into the
 * last page or a texture of their own, and measures the opaque part. Textures are kept until the
 * destructor, which must run while the renderer lives, because SDL frees a renderer's textures
 * along with it.
 */
#include "platform/sdl/SpriteAtlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"

namespace engine {
namespace {

// A page is a quarter of what one screen of art needs at the usual window sizes: the pages
// made follow what is shown, with at most part of one page unused.
constexpr int kPageSize = 1024;
constexpr int kMaxRaster = 2048;
constexpr int kPadding = 1;

// Quarter steps of a power of two, never below the drawn size.
float Bucket(float scale) {
    scale = std::clamp(scale, 1.0f / 64, 8.0f);
    // Scale 0.3 gives log2 * 4 = -6.95, rounded up to -6, so the result is 2^-1.5 = 0.354. The
    // small subtraction keeps a scale that is a hair above a step on that step.
    return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-4f) / 4);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

}  // namespace

SpriteAtlas::~SpriteAtlas() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : singles_) SDL_DestroyTexture(t);
}

SpriteAtlas::Region SpriteAtlas::Get(const Sprite& sprite, float width, float height) {
    float sx = sprite.size.x > 0 ? width / sprite.size.x : 1;
    float sy = sprite.size.y > 0 ? height / sprite.size.y : 1;
    // One scale for both axes keeps the proportions: 100 x 50 drawn at 150 x 60 needs 1.5, which
    // buckets to 1.68 and gives a 169 x 85 raster.
    float b = Bucket(std::max(sx, sy));
    int w = std::clamp(static_cast<int>(std::ceil(std::max(sprite.size.x, 1.0f) * b)), 1, kMaxRaster);
    int h = std::clamp(static_cast<int>(std::ceil(std::max(sprite.size.y, 1.0f) * b)), 1, kMaxRaster);
    const std::string& path = sprite.svgPath.native();
    if (auto it = regions_.find(std::tuple<std::string_view, int, int>{path, w, h}); it != regions_.end())
        return it->second;
    Region region = Rasterise(sprite, w, h);
    // A region without texture is stored too, so a failed SVG is not read again at this size.
    regions_.emplace(std::tuple<std::string, int, int>{path, w, h}, region);
    return region;
}

SpriteAtlas::Region SpriteAtlas::Rasterise(const Sprite& sprite, int width, int height) {
    std::string svg = ReadAll(sprite.svgPath.string());
    // The reader points into svg without copying, so the string must outlive the load. An empty
    // file gives no reader and ends in the error below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        Log::Error("SpriteAtlas: cannot rasterise " + sprite.svgPath.string() + ": " + IMG_GetError());
        return {};
    }
    // Pack uploads these pixels as they are and OpaqueRect takes alpha from the top byte, so both
    // rely on this format.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!surface) return {};
    Region region = Pack(surface);
    SDL_FreeSurface(surface);
    return region;
}

SDL_Texture* SpriteAtlas::NewTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("SpriteAtlas: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    ++texturesCreated_;
    textureBytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Shelf packing: sprites fill a row left to right; a row is as tall as its tallest sprite.
bool SpriteAtlas::Place(Page& page, int w, int h, SDL_Rect& at) {
    if (page.cursorX + w > page.size) {
        page.shelfY += page.shelfHeight + kPadding;
        page.cursorX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > page.size || w > page.size) return false;
    at = {page.cursorX, page.shelfY, w, h};
    page.cursorX += w + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

SpriteAtlas::Region SpriteAtlas::Pack(SDL_Surface* surface) {
    int w = surface->w;
    int h = surface->h;
    Region region;
    if (w > kPageSize / 2 || h > kPageSize / 2) {
        region.texture = NewTexture(w, h);
        if (region.texture) singles_.push_back(region.texture);
        region.src = {0, 0, w, h};
    } else {
        // Only the last page is tried; space left in earlier pages is not used again.
        if (pages_.empty() || !Place(pages_.back(), w, h, region.src)) {
            SDL_Texture* t = NewTexture(kPageSize, kPageSize);
            if (!t) return {};
            pages_.push_back({t, kPageSize});
            // A fresh page starts transparent.
            std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
            SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
            // This fits, since both sides are at most half of the empty page.
            Place(pages_.back(), w, h, region.src);
        }
        region.texture = pages_.back().texture;
    }
    if (!region.texture) return region;
    SDL_UpdateTexture(region.texture, &region.src, surface->pixels, surface->pitch);
    region.opaque = OpaqueRect(*surface);
    region.opaque.x += region.src.x;
    region.opaque.y += region.src.y;
    return region;
}

// The largest rectangle under each row's histogram of opaque runs, with a stack: once per
// raster, so later frames know what a sprite hides.
SDL_Rect SpriteAtlas::OpaqueRect(const SDL_Surface& surface) {
    // run[x] counts the opaque pixels straight up from the current row. The extra last column
    // stays 0, which empties the stack at the row's end.
    std::vector<int> run(static_cast<std::size_t>(surface.w) + 1, 0);
    std::vector<int> stack;
    SDL_Rect best{};
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) run[x] = (row[x] >> 24) == 0xff ? run[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= surface.w; ++x) {
            // The stack holds columns of strictly rising height. With runs 2, 3, 1, column 2 pops
            // the 3 (area 3), then the 2, which spans columns 0 and 1 (area 4, the best).
            while (!stack.empty() && run[stack.back()] >= run[x]) {
                int height = run[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                if ((x - left) * height > best.w * best.h) best = {left, y - height + 1, x - left, height};
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace engine
