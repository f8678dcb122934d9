#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

// A saved screenshot read back for region checks: what must be there, not exact pixels.
class Shot {
public:
    explicit Shot(const std::filesystem::path& png) {
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        if (raw) surface_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0));
        if (raw) SDL_FreeSurface(raw);
    }
    bool Ok() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Pixel at a fraction of the width and height, from the upper left.
    SDL_Color At(float fx, float fy) const {
        int x = std::clamp(static_cast<int>(fx * static_cast<float>(Width())), 0, Width() - 1);
        int y = std::clamp(static_cast<int>(fy * static_cast<float>(Height())), 0, Height() - 1);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // How many distinct colours (rounded to 32 levels) a region holds: 1 means flat.
    int Colours(float x0, float y0, float x1, float y1) const {
        std::set<int> seen;
        for (float y = y0; y < y1; y += (y1 - y0) / 40)
            for (float x = x0; x < x1; x += (x1 - x0) / 40) {
                SDL_Color c = At(x, y);
                seen.insert((c.r / 32) << 10 | (c.g / 32) << 5 | (c.b / 32));
            }
        return static_cast<int>(seen.size());
    }
    static bool Near(SDL_Color a, SDL_Color b, int tolerance = 40) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};
