#include "platform/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ShownText.h"
#include "platform/sdl/Viewport.h"
#include "platform/uikit/Text.h"

namespace engine {
namespace {

// Clamped before the cast, since a value beyond 255 would not fit a Uint8; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color Tint(Color c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

SDL_Rect Whole(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {0, 0, w, h};
}

// A string drawn at its own size sends only its inked part, at the same place (whole output
// pixels further, so renderers that truncate the position put it on the same pixels); scaled,
// the whole texture goes.
void CopyInk(DrawList& list, SDL_Texture* t, const SDL_Rect& ink, const SDL_FRect& dst, bool unscaled,
             SDL_Color tint) {
    if (!unscaled || dst.x < 0 || dst.y < 0) return list.Copy(t, Whole(t), dst, tint);
    if (ink.w <= 0 || ink.h <= 0) return;
    list.Copy(t, ink,
              {dst.x + static_cast<float>(ink.x), dst.y + static_cast<float>(ink.y),
               static_cast<float>(ink.w), static_cast<float>(ink.h)},
              tint);
}

// Column 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom (UpperLeft ... LowerRight).
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }
// With three columns to a row, value 5 is column 2, row 1: right, middle.
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

void TextDrawer::Draw(const Text& text, const Rect& rect, float alpha, const Viewport& view) {
    const std::string& shown = ShownText::Of(text.text);
    if (shown.empty() || text.color.a * alpha <= 0.003f) return;
    Rect o = view.ToOutput(rect);
    int column = Column(text.alignment);
    int outline = text.outlineWidth > 0
                      ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * view.scale)))
                      : 0;
    // A string never leaves its rect by more than its outline: it shrinks to fit.
    auto pad = static_cast<float>(outline);
    if (!list_.Visible({o.min.x - pad, o.min.y - pad, o.size.x + 2 * pad, o.size.y + 2 * pad})) return;
    // The font shrinks first (TextLayout::Fit); only what is still too large at its smallest
    // size is scaled down below, so nothing leaves its box.
    TextCache::Key key{shown,
                       std::max(1, static_cast<int>(std::lround(text.fontSize * view.scale))),
                       text.bold,
                       outline,
                       text.wrap,
                       std::max(1, static_cast<int>(o.size.x)),
                       std::max(1, static_cast<int>(o.size.y)),
                       column};
    const TextCache::Entry* e = cache_.Get(key);
    if (!e) return;
    float w = static_cast<float>(e->width);
    float h = static_cast<float>(e->height);
    float fit = std::min({1.0f, o.size.x / std::max(w, 1.0f), o.size.y / std::max(h, 1.0f)});
    w *= fit;
    h *= fit;
    float x = o.min.x + (o.size.x - w) * static_cast<float>(column) / 2;
    float y = o.min.y + (o.size.y - h) * static_cast<float>(Row(text.alignment)) / 2;
    bool unscaled = fit == 1;
    if (e->outline) {
        float fitted = pad * fit;
        SDL_FRect back{x - fitted, y - fitted, w + 2 * fitted, h + 2 * fitted};
        CopyInk(list_, e->outline, e->outlineInk, back, unscaled, Tint(text.outlineColor, alpha));
    }
    CopyInk(list_, e->fill, e->fillInk, {x, y, w, h}, unscaled, Tint(text.color, alpha));
}

void TextDrawer::DrawLabel(const std::string& text, Color color, float pixels, Vec2 center) {
    int px = static_cast<int>(std::lround(pixels));
    if (text.empty() || px < 4 || color.a <= 0.003f) return;
    int outline = std::max(1, px / 12);
    const TextCache::Entry* e = cache_.Get({text, px, true, outline, false, 0, 0, 1});
    if (!e) return;
    float w = static_cast<float>(e->width);
    float h = static_cast<float>(e->height);
    if (e->outline) {
        float pad = static_cast<float>(outline);
        SDL_FRect back{center.x - w / 2 - pad, center.y - h / 2 - pad, w + 2 * pad, h + 2 * pad};
        CopyInk(list_, e->outline, e->outlineInk, back, true, Tint({0.23f, 0.16f, 0.1f, color.a}, 1));
    }
    CopyInk(list_, e->fill, e->fillInk, {center.x - w / 2, center.y - h / 2, w, h}, true, Tint(color, 1));
}

}  // namespace engine
