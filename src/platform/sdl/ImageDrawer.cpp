#include "platform/sdl/ImageDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/Viewport.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectTransform.h"

namespace engine {
namespace {

// Clamps first, so colours outside 0 to 1 cannot wrap in the byte; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The smaller ratio wins and the rest is split evenly: a 100 by 50 sprite in a 200 by 200 rect
// gets scale 2, so it is 200 by 100 and starts 50 lower. A sprite without a size keeps the whole
// rect.
SDL_FRect Fit(SDL_FRect out, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return out;
    float s = std::min(out.w / size.x, out.h / size.y);
    float w = size.x * s;
    float h = size.y * s;
    return {out.x + (out.w - w) / 2, out.y + (out.h - h) / 2, w, h};
}

// The output pixels that `src`'s opaque part paints opaque when drawn over `dst` (mirrored
// when flipped): a source pixel less each side for filtering, two output pixels less for the
// renderers' rounding; empty when little is left.
SDL_Rect Covered(const SDL_Rect& opaque, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, bool flipY) {
    SDL_Rect o{};
    if (!SDL_IntersectRect(&opaque, &src, &o) || o.w <= 2 || o.h <= 2) return {};
    auto share = [](int at, int from, int span) {
        return static_cast<float>(at - from) / static_cast<float>(span);
    };
    float fx0 = share(o.x + 1, src.x, src.w), fx1 = share(o.x + o.w - 1, src.x, src.w);
    float fy0 = share(o.y + 1, src.y, src.h), fy1 = share(o.y + o.h - 1, src.y, src.h);
    if (flipX) std::tie(fx0, fx1) = std::pair{1 - fx1, 1 - fx0};
    if (flipY) std::tie(fy0, fy1) = std::pair{1 - fy1, 1 - fy0};
    int x0 = static_cast<int>(std::ceil(dst.x + fx0 * dst.w)) + 2;
    int x1 = static_cast<int>(std::floor(dst.x + fx1 * dst.w)) - 2;
    int y0 = static_cast<int>(std::ceil(dst.y + fy0 * dst.h)) + 2;
    int y1 = static_cast<int>(std::floor(dst.y + fy1 * dst.h)) - 2;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SpriteAtlas::Region ImageDrawer::Prepare(const Sprite* sprite, float w, float h, Color color) {
    SpriteAtlas::Region r;
    if (sprite) r = atlas_.Get(*sprite, w, h);
    tint_ = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    return r;
}

void ImageDrawer::Copy(const SpriteAtlas::Region& r, SDL_Rect src, SDL_FRect dst) {
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!r.texture) list_.Fill(dst, tint_);
    else if (turn_ != 0) list_.CopyTurned(r.texture, src, dst, tint_, turn_, pivot_);
    else
        list_.Copy(r.texture, src, dst, tint_,
                   tint_.a == 255 ? Covered(r.opaque, src, dst, false, false) : SDL_Rect{});
}

void ImageDrawer::Draw(const Image& image, const Rect& rect, float alpha, const Viewport& view) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0.003f || rect.size.x <= 0 || rect.size.y <= 0) return;
    Rect o = view.ToOutput(rect);
    SDL_FRect out{o.min.x, o.min.y, o.size.x, o.size.y};
    const Sprite* sprite = image.sprite.get();
    // An image turns about its pivot by its own z angle (clockwise on the output, y down).
    const auto* rt = image.gameObject() ? image.gameObject()->GetComponent<RectTransform>() : nullptr;
    float turn = rt ? -std::remainder(image.gameObject()->LocalEulerAngles().z, 360.0f) : 0;
    turn_ = std::fabs(turn) > 0.01f ? turn : 0;
    pivot_ = {out.x + (rt ? rt->pivot.x : 0.5f) * out.w, out.y + (1 - (rt ? rt->pivot.y : 0.5f)) * out.h};
    if (sprite && image.preserveAspect) out = Fit(out, sprite->size);
    if (turn_ == 0 && !list_.Visible(out)) return;
    if (image.IsFilled()) {
        DrawFilled(image, out, color);
    } else if (sprite && image.type == Image::Type::Sliced && !sprite->border.IsZero()) {
        DrawSliced(*sprite, out, view.scale, color);
    } else {
        SpriteAtlas::Region r = Prepare(sprite, out.w, out.h, color);
        Copy(r, r.src, out);
    }
    turn_ = 0;
}

void ImageDrawer::DrawSprite(const Sprite* sprite, const SDL_FRect& out, Color color) {
    if (!list_.Visible(out)) return;
    SpriteAtlas::Region r = Prepare(sprite, out.w, out.h, color);
    Copy(r, r.src, out);
}

void ImageDrawer::DrawQuad(const Sprite* sprite, const Vec2 (&c)[4], Color color) {
    auto dist = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    if (!list_.Visible({x0, y0, x1 - x0, y1 - y0})) return;
    SpriteAtlas::Region r = Prepare(sprite, dist(c[0], c[1]), dist(c[1], c[2]), color);
    if (!r.texture) return;
    int tw = 1, th = 1;
    SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
    float u0 = static_cast<float>(r.src.x) / static_cast<float>(tw);
    float u1 = static_cast<float>(r.src.x + r.src.w) / static_cast<float>(tw);
    float v0 = static_cast<float>(r.src.y) / static_cast<float>(th);
    float v1 = static_cast<float>(r.src.y + r.src.h) / static_cast<float>(th);
    // Not every renderer applies the texture's colour and alpha mods to geometry: the tint
    // rides on the vertices instead.
    SDL_Vertex v[4] = {{{c[0].x, c[0].y}, tint_, {u0, v1}},
                       {{c[1].x, c[1].y}, tint_, {u1, v1}},
                       {{c[2].x, c[2].y}, tint_, {u1, v0}},
                       {{c[3].x, c[3].y}, tint_, {u0, v0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    list_.Geometry(r.texture, v, 4, kIndices, 6, SDL_Color{255, 255, 255, 255}, QuadCover(r, c));
}

// An upright quad (mirrored or not) covers what its opaque part paints; a slanted one nothing.
SDL_Rect ImageDrawer::QuadCover(const SpriteAtlas::Region& r, const Vec2 (&c)[4]) const {
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    if (tint_.a != 255 || !same(c[0].y, c[1].y) || !same(c[2].y, c[3].y) || !same(c[0].x, c[3].x) ||
        !same(c[1].x, c[2].x))
        return {};
    SDL_FRect dst{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y), std::fabs(c[1].x - c[0].x),
                  std::fabs(c[0].y - c[3].y)};
    // Unmirrored, the lower left corner is left of the lower right and below the upper left.
    return Covered(r.opaque, r.src, dst, c[1].x < c[0].x, c[0].y < c[3].y);
}

// The border keeps its pixel size (times the screen scale, shrunk when the rect is smaller
// than both borders); the middle stretches.
void ImageDrawer::DrawSliced(const Sprite& sprite, const SDL_FRect& out, float scale, Color color) {
    const Sprite::Border& b = sprite.border;
    // With left and right adding up to 40, scale 2 and an output width of 60, the ratio is 60 / 80
    // = 0.75, so the borders exactly fill the width. The tighter axis decides for both, which
    // keeps the corners in proportion. The small floor avoids dividing by zero when an axis has no
    // border.
    float shrink = std::min({1.0f, out.w / std::max((b.left + b.right) * scale, 1e-3f),
                             out.h / std::max((b.top + b.bottom) * scale, 1e-3f)});
    float s = scale * shrink;
    // The raster is requested at the border's scale, not at the stretched size, so the corners are
    // not resampled much.
    SpriteAtlas::Region r = Prepare(&sprite, sprite.size.x * s, sprite.size.y * s, color);
    if (!r.texture) return Copy(r, r.src, out);
    float k = static_cast<float>(r.src.w) / std::max(sprite.size.x, 1.0f);  // raster pixels per sprite pixel
    // Cuts across the raster, relative to the region: borders of 10 on a 64 wide sprite rastered
    // at 128 give k = 2 and cuts 0, 20, 108, 128.
    int sx[4] = {0, static_cast<int>(b.left * k), r.src.w - static_cast<int>(b.right * k), r.src.w};
    int sy[4] = {0, static_cast<int>(b.top * k), r.src.h - static_cast<int>(b.bottom * k), r.src.h};
    // The same cuts in output pixels. The corners get border times `s`, and the middle column
    // takes what is left.
    float dx[4] = {out.x, out.x + b.left * s, out.x + out.w - b.right * s, out.x + out.w};
    float dy[4] = {out.y, out.y + b.top * s, out.y + out.h - b.bottom * s, out.y + out.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{r.src.x + sx[col], r.src.y + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Borders that meet leave no middle (a pill): it stretches the seam's pixel instead.
            if (col == 1 && src.w <= 0 && sx[1] > 0) src.x = r.src.x + sx[1] - 1, src.w = 1;
            if (row == 1 && src.h <= 0 && sy[1] > 0) src.y = r.src.y + sy[1] - 1, src.h = 1;
            Copy(r, src, {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
        }
}

void ImageDrawer::DrawFilled(const Image& image, const SDL_FRect& out, Color color) {
    float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    // Images that come here with a type other than Filled are treated as horizontal fills from the
    // left.
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360)
        return DrawRadial(image, out, color);
    SpriteAtlas::Region r = Prepare(image.sprite.get(), out.w, out.h, color);
    SDL_Rect src = r.src;
    SDL_FRect dst = out;
    bool vertical = image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Vertical;
    bool fromEnd = image.type == Image::Type::Filled && image.fillOrigin == 1;
    if (!vertical) {
        // The source is cut by the same share as the output, so the picture is cropped and not
        // squeezed. It is rounded to whole pixels: 10 at 0.25 gives 3, and a share that rounds to
        // 0 draws nothing from a texture.
        int sw = static_cast<int>(std::lround(src.w * f));
        // Filling from the right at 0.25 skips the first three quarters of both source and output.
        if (fromEnd) src.x += src.w - sw, dst.x += dst.w * (1 - f);
        src.w = sw;
        dst.w *= f;
    } else {
        // Output y runs down: the bottom origin keeps the lower part.
        int sh = static_cast<int>(std::lround(src.h * f));
        if (!fromEnd) src.y += src.h - sh, dst.y += dst.h * (1 - f);
        src.h = sh;
        dst.h *= f;
    }
    Copy(r, src, dst);
}

// A pie from the origin's edge centre, as a triangle fan through the rect's outline.
void ImageDrawer::DrawRadial(const Image& image, const SDL_FRect& out, Color color) {
    SpriteAtlas::Region r = Prepare(image.sprite.get(), out.w, out.h, color);
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left; y up
    float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    float sweep = std::clamp(image.fillAmount, 0.0f, 1.0f) * 360 * (image.fillClockwise ? -1 : 1);
    int tw = 1, th = 1;
    if (r.texture) SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    auto vertex = [&](float u, float v) {  // u, v: 0..1 over the rect, v down
        float tu = r.texture ? (r.src.x + u * r.src.w) / tw : 0;
        float tv = r.texture ? (r.src.y + v * r.src.h) / th : 0;
        return SDL_Vertex{{out.x + u * out.w, out.y + v * out.h}, c, {tu, tv}};
    };
    auto edge = [&](float degrees) {  // where the ray at this angle leaves the rect
        float a = degrees * std::numbers::pi_v<float> / 180;
        float dx = std::cos(a), dy = std::sin(a);
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return vertex(0.5f + dx * t, 0.5f - dy * t);
    };
    vertices_.clear();
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3)));
    for (int i = 0; i < steps; ++i) {
        vertices_.push_back(vertex(0.5f, 0.5f));
        vertices_.push_back(edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps)));
        vertices_.push_back(edge(start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps)));
    }
    if (turn_ != 0) DrawList::Turn(vertices_.data(), static_cast<int>(vertices_.size()), turn_, pivot_);
    list_.Geometry(r.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0, tint_);
}

}  // namespace engine
