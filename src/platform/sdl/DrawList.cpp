/*
 * Records a frame's draw calls, removes what later opaque calls hide, and replays the rest on an
 * SDL renderer. Begin resets the lists; the drawing calls then append to calls_, with one entry in
 * extents_ for each call and the opaque areas in covers_, tied to calls by index. End walks these
 * from the back, and belongs after the last recorded call, since extents_ no longer lines up with
 * calls_ afterwards. A running estimate of painted pixels is kept along the way.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

std::array<Uint8, 4> Bytes(SDL_Color c) { return {c.r, c.g, c.b, c.a}; }

// Reads v[0] unconditionally, so count must be at least 1.
SDL_FRect Box(const SDL_Vertex* v, int count) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DrawList::Begin(int outputWidth, int outputHeight) {
    calls_.clear();
    extents_.clear();
    covers_.clear();
    vertices_.clear();
    indices_.clear();
    pixels_ = 0;
    output_ = {0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    // The clip starts as the whole output. It is held twice: as floats for visibility and pixel
    // estimates, as integers for the boxes End compares.
    clip_ = output_;
    clipRect_ = {0, 0, outputWidth, outputHeight};
}

// Rects from 0 to 10 and from 6 to 16 share min(10, 16) - max(0, 6) = 4 across. Rects that merely
// touch give 0.
double DrawList::Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? static_cast<double>(w) * h : 0;
}

bool DrawList::Visible(const SDL_FRect& r) const { return r.w > 0 && r.h > 0 && Overlap(r, clip_) > 0; }

// Renderers round an output rect's edges their own way: the box takes a pixel more each side,
// unless the rect lies on whole pixels.
void DrawList::Add(const Call& call, const SDL_FRect& bounds, const SDL_Rect& opaque) {
    // For bounds at 10.5, 20 sized 30 by 40 the pad is 1: x runs from 9 to 42 and y from 19 to 61.
    // Too large a box only hides less; too small a one could drop a call that still shows.
    bool whole = std::floor(bounds.x) == bounds.x && std::floor(bounds.y) == bounds.y &&
                 std::floor(bounds.w) == bounds.w && std::floor(bounds.h) == bounds.h;
    int pad = whole ? 0 : 1;
    int x0 = static_cast<int>(std::floor(bounds.x)) - pad, y0 = static_cast<int>(std::floor(bounds.y)) - pad;
    SDL_Rect r{x0, y0, static_cast<int>(std::ceil(bounds.x + bounds.w)) + pad - x0,
               static_cast<int>(std::ceil(bounds.y + bounds.h)) + pad - y0};
    SDL_Rect box{};
    SDL_IntersectRect(&r, &clipRect_, &box);
    // Only a fill on whole pixels is marked exact, because Cut replaces a call by rects with
    // integer edges.
    extents_.push_back({box, whole && call.kind == Kind::Fill});
    SDL_Rect covered{};
    // calls_.size() is the index this call is about to get, so the cover must be recorded before
    // the push below. It is cut to the clip, as nothing is painted outside it.
    if (opaque.w * opaque.h >= kSmallestCover && SDL_IntersectRect(&opaque, &clipRect_, &covered))
        covers_.push_back({calls_.size(), covered});
    pixels_ += call.pixels;
    calls_.push_back(call);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
                    const SDL_Rect& opaque) {
    if (!texture || src.w <= 0 || src.h <= 0 || !Visible(dst)) return;
    Add({Kind::Copy,
         texture,
         {src.x, src.y, src.w, src.h},
         {dst.x, dst.y, dst.w, dst.h},
         Bytes(tint),
         0,
         0,
         0,
         0,
         {},
         Overlap(dst, clip_)},
        dst, opaque);
}

void DrawList::CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
                          float degrees, SDL_FPoint pivot) {
    if (!texture || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_Vertex corners[4]{};
    corners[0].position = {dst.x, dst.y};
    corners[1].position = {dst.x + dst.w, dst.y};
    corners[2].position = {dst.x + dst.w, dst.y + dst.h};
    corners[3].position = {dst.x, dst.y + dst.h};
    // The turned corners serve only for the bounds; the call keeps the unturned dst, and the
    // renderer does the turning.
    Turn(corners, 4, degrees, pivot);
    SDL_FRect bounds = Box(corners, 4);
    if (!Visible(bounds)) return;
    // Turning keeps the area but not the bounds, so the area is scaled by the visible share of the
    // bounds. A 100 by 100 sprite at 45 degrees has bounds of about 20000; with half of them in
    // the clip it counts 5000.
    double area = static_cast<double>(dst.w) * dst.h;
    double whole = static_cast<double>(bounds.w) * bounds.h;
    // The pivot is stored relative to dst, as SDL_RenderCopyExF expects. The empty opaque rect
    // means that a turned copy hides nothing.
    Add({Kind::Copy,
         texture,
         {src.x, src.y, src.w, src.h},
         {dst.x, dst.y, dst.w, dst.h},
         Bytes(tint),
         0,
         0,
         0,
         0,
         {degrees, pivot.x - dst.x, pivot.y - dst.y},
         whole > 0 ? area * Overlap(bounds, clip_) / whole : 0},
        bounds, {});
}

void DrawList::Turn(SDL_Vertex* vertices, int count, float degrees, SDL_FPoint pivot) {
    // With y pointing down, positive degrees turn clockwise, as in SDL_RenderCopyExF, so the
    // bounds match what is drawn.
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < count; ++i) {
        float dx = vertices[i].position.x - pivot.x, dy = vertices[i].position.y - pivot.y;
        vertices[i].position = {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
}

void DrawList::Fill(const SDL_FRect& dst, SDL_Color color) {
    if (color.a == 0 || !Visible(dst)) return;
    // An opaque fill covers its whole pixels.
    SDL_Rect opaque{};
    if (color.a == 255) {
        // Left and top round up, right and bottom round down: x 10.3 with width 5 covers pixels 11
        // to 14, a width of 4. The max with 0 matters for slivers inside one pixel, where two
        // negative sides would multiply to a positive area.
        int x0 = static_cast<int>(std::ceil(dst.x)), y0 = static_cast<int>(std::ceil(dst.y));
        opaque = {x0, y0, std::max(0, static_cast<int>(std::floor(dst.x + dst.w)) - x0),
                  std::max(0, static_cast<int>(std::floor(dst.y + dst.h)) - y0)};
    }
    Add({Kind::Fill,
         nullptr,
         {},
         {dst.x, dst.y, dst.w, dst.h},
         Bytes(color),
         0,
         0,
         0,
         0,
         {},
         Overlap(dst, clip_)},
        dst, opaque);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount, SDL_Color tint, const SDL_Rect& opaque) {
    if (count < 3) return;
    SDL_FRect bounds = Box(vertices, count);
    if (!Visible(bounds)) return;
    // The offsets are taken before the arrays grow, so they point at this call's first vertex and
    // index. The indices stay relative to that vertex, because ReplayGeometry passes a pointer to
    // it.
    Call c{Kind::Geometry,
           texture,
           {},
           {},
           Bytes(tint),
           static_cast<int>(vertices_.size()),
           count,
           static_cast<int>(indices_.size()),
           indices ? indexCount : 0,
           {},
           CountTriangles(vertices, count, indices, indexCount)};
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    Add(c, bounds, opaque);
}

// Each triangle's area, times the share of its bounds inside the clip.
double DrawList::CountTriangles(const SDL_Vertex* v, int count, const int* indices, int indexCount) const {
    int n = indices ? indexCount : count;
    double pixels = 0;
    // Without indices, each three vertices in a row form a triangle; one or two left over are
    // ignored.
    for (int i = 0; i + 2 < n; i += 3) {
        SDL_Vertex t[3];
        for (int k = 0; k < 3; ++k) t[k] = v[indices ? indices[i + k] : i + k];
        // Half the cross product of two edges. A right triangle with legs of 10 has area 50 in a
        // box of 100; with half the box inside the clip it counts 25.
        double area = std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                                (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) /
                      2;
        SDL_FRect box = Box(t, 3);
        double whole = static_cast<double>(box.w) * box.h;
        pixels += whole > 0 ? area * Overlap(box, clip_) / whole : 0;
    }
    return pixels;
}

void DrawList::Clip(const SDL_Rect* rect) {
    if (!rect) {
        clip_ = output_;
        clipRect_ = {0, 0, static_cast<int>(output_.w), static_cast<int>(output_.h)};
        calls_.push_back({Kind::NoClip, nullptr, {}, {}, {}, 0, 0, 0, 0, {}, 0});
        // An empty extent keeps extents_ in step with calls_, which End relies on when it reads
        // both with one index.
        extents_.push_back({});
        return;
    }
    SDL_Rect whole{0, 0, static_cast<int>(output_.w), static_cast<int>(output_.h)};
    // A clip wholly outside the output becomes an empty rect, so Visible refuses every drawing
    // call until the next Clip. A new clip replaces the last one rather than narrowing it.
    if (!SDL_IntersectRect(rect, &whole, &clipRect_)) clipRect_ = {rect->x, rect->y, 0, 0};
    clip_ = {static_cast<float>(clipRect_.x), static_cast<float>(clipRect_.y),
             static_cast<float>(clipRect_.w), static_cast<float>(clipRect_.h)};
    calls_.push_back({Kind::Clip, nullptr, {rect->x, rect->y, rect->w, rect->h}, {}, {}, 0, 0, 0, 0, {}, 0});
    extents_.push_back({});
}

// From the last call back: a call wholly under the opaque calls after it is dropped, a fill on
// whole pixels keeps only the pieces nothing opaque covers. What any call paints is as before.
void DrawList::End() {
    if (!hiding_) return;
    kept_.clear();
    over_.clear();
    std::size_t next = covers_.size();
    for (std::size_t i = calls_.size(); i-- > 0;) {
        const Call& c = calls_[i];
        const Extent& e = extents_[i];
        // Clip changes are kept whatever lies over them, since the calls recorded after them
        // depend on them.
        bool paints = c.kind != Kind::Clip && c.kind != Kind::NoClip;
        if (paints && Hidden(e.box)) pixels_ -= c.pixels;
        else if (paints && e.exact && !over_.empty()) Cut(c, e.box);
        else kept_.push_back(c);
        // Covers join over_ only after their own call has been judged, or an opaque call would
        // hide itself. They were recorded in call order, so those of call i are at the tail.
        for (; next > 0 && covers_[next - 1].call == i; --next) over_.push_back(covers_[next - 1].rect);
    }
    // kept_ was filled from the last call to the first, so it is turned back into painting order.
    std::reverse(kept_.begin(), kept_.end());
    std::swap(calls_, kept_);
}

bool DrawList::Hidden(const SDL_Rect& box) const {
    if (box.w <= 0 || box.h <= 0) return true;
    // One rect must contain the whole box; two that cover it only together do not count here. An
    // empty box paints nothing and is hidden at once.
    for (const SDL_Rect& o : over_)
        if (box.x >= o.x && box.y >= o.y && box.x + box.w <= o.x + o.w && box.y + box.h <= o.y + o.h)
            return true;
    return false;
}

// The fill's box less the opaque rects over it, largest first, in at most about kMostPieces
// rects; they meet nowhere, so their order does not matter.
void DrawList::Cut(const Call& fill, const SDL_Rect& box) {
    big_.clear();
    for (const SDL_Rect& o : over_)
        if (o.w * o.h >= kSmallestCut && SDL_HasIntersection(&o, &box)) big_.push_back(o);
    // Largest first, because splitting stops at the piece limit and the big rects should be taken
    // out before that.
    std::sort(big_.begin(), big_.end(),
              [](const SDL_Rect& a, const SDL_Rect& b) { return a.w * a.h > b.w * b.h; });
    pieces_.assign(1, box);
    for (const SDL_Rect& o : big_) {
        // Walks down so that new pieces, added at the end, are not tested against the same rect,
        // which they cannot meet. One split removes a piece and adds up to four, so the count can
        // pass kMostPieces by two at most.
        for (std::size_t p = pieces_.size(); p-- > 0 && pieces_.size() < kMostPieces;) {
            SDL_Rect r = pieces_[p], in{};
            if (!SDL_IntersectRect(&r, &o, &in)) continue;
            pieces_[p] = pieces_.back();
            pieces_.pop_back();
            // Strips above and below take the full width, those at the sides only the height of
            // the overlap. A 100 by 100 box less a 50 by 40 rect at 20, 30 leaves 100 by 30 twice,
            // 20 by 40 and 30 by 40: 8000 pixels, with no overlap.
            if (in.y > r.y) pieces_.push_back({r.x, r.y, r.w, in.y - r.y});
            if (in.y + in.h < r.y + r.h) pieces_.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
            if (in.x > r.x) pieces_.push_back({r.x, in.y, in.x - r.x, in.h});
            if (in.x + in.w < r.x + r.w)
                pieces_.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
        }
    }
    // The fill's estimate gives way to the exact areas of its pieces. When several rects cover it
    // together, no pieces remain and the fill disappears.
    pixels_ -= fill.pixels;
    for (const SDL_Rect& p : pieces_) {
        Call piece = fill;
        piece.dst = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                     static_cast<float>(p.h)};
        piece.pixels = static_cast<double>(p.w) * p.h;
        pixels_ += piece.pixels;
        kept_.push_back(piece);
    }
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls_) {
        SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        switch (c.kind) {
            case Kind::Copy: {
                SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
                // Colour and alpha are state of the texture, which other calls may share, so they
                // are set again before each copy.
                SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
                SDL_SetTextureAlphaMod(c.texture, c.color[3]);
                if (c.turn[0] == 0) {
                    SDL_RenderCopyF(renderer, c.texture, &src, &dst);
                    break;
                }
                SDL_FPoint pivot{c.turn[1], c.turn[2]};
                SDL_RenderCopyExF(renderer, c.texture, &src, &dst, c.turn[0], &pivot, SDL_FLIP_NONE);
                break;
            }
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color[0], c.color[1], c.color[2], c.color[3]);
                SDL_RenderFillRectF(renderer, &dst);
                break;
            case Kind::Geometry: ReplayGeometry(renderer, c); break;
            case Kind::Clip: {
                SDL_Rect clip{c.src[0], c.src[1], c.src[2], c.src[3]};
                SDL_RenderSetClipRect(renderer, &clip);
                break;
            }
            case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
        }
    }
    // The clip is lifted at the end so that it does not carry over to whatever is drawn next with
    // this renderer.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::ReplayGeometry(SDL_Renderer* renderer, const Call& c) const {
    if (c.texture) {
        SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
        SDL_SetTextureAlphaMod(c.texture, c.color[3]);
    }
    // With null indices SDL takes the vertices in order, three to a triangle, as CountTriangles
    // does.
    const int* indices = c.indexCount ? indices_.data() + c.firstIndex : nullptr;
    SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first, c.count, indices, c.indexCount);
}

// Compares the recorded calls, their geometry and the output size, not the working lists that End
// uses. Vertices are compared by bytes, so 0.0 and -0.0 count as different.
bool DrawList::operator==(const DrawList& other) const {
    // SDL_Vertex is floats and bytes without padding, so its bytes compare.
    return calls_ == other.calls_ && indices_ == other.indices_ &&
           vertices_.size() == other.vertices_.size() &&
           (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                             vertices_.size() * sizeof(SDL_Vertex)) == 0) &&
           output_.w == other.output_.w && output_.h == other.output_.h;
}

}  // namespace engine
