#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

std::array<Uint8, 4> Bytes(SDL_Color c) { return {c.r, c.g, c.b, c.a}; }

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
    vertices_.clear();
    indices_.clear();
    pixels_ = 0;
    output_ = {0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    clip_ = output_;
}

double DrawList::Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? static_cast<double>(w) * h : 0;
}

bool DrawList::Visible(const SDL_FRect& r) const { return r.w > 0 && r.h > 0 && Overlap(r, clip_) > 0; }

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
    if (!texture || src.w <= 0 || src.h <= 0 || !Visible(dst)) return;
    pixels_ += Overlap(dst, clip_);
    calls_.push_back({Kind::Copy,
                      texture,
                      {src.x, src.y, src.w, src.h},
                      {dst.x, dst.y, dst.w, dst.h},
                      Bytes(tint),
                      0,
                      0,
                      0,
                      0});
}

void DrawList::Fill(const SDL_FRect& dst, SDL_Color color) {
    if (color.a == 0 || !Visible(dst)) return;
    pixels_ += Overlap(dst, clip_);
    calls_.push_back({Kind::Fill, nullptr, {}, {dst.x, dst.y, dst.w, dst.h}, Bytes(color), 0, 0, 0, 0});
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount, SDL_Color tint) {
    if (count < 3 || !Visible(Box(vertices, count))) return;
    CountTriangles(vertices, count, indices, indexCount);
    Call c{Kind::Geometry,
           texture,
           {},
           {},
           Bytes(tint),
           static_cast<int>(vertices_.size()),
           count,
           static_cast<int>(indices_.size()),
           indices ? indexCount : 0};
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    calls_.push_back(c);
}

// Each triangle's area, times the share of its bounds inside the clip.
void DrawList::CountTriangles(const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    int n = indices ? indexCount : count;
    for (int i = 0; i + 2 < n; i += 3) {
        SDL_Vertex t[3];
        for (int k = 0; k < 3; ++k) t[k] = v[indices ? indices[i + k] : i + k];
        double area = std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                                (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) /
                      2;
        SDL_FRect box = Box(t, 3);
        double whole = static_cast<double>(box.w) * box.h;
        pixels_ += whole > 0 ? area * Overlap(box, clip_) / whole : 0;
    }
}

void DrawList::Clip(const SDL_Rect* rect) {
    if (!rect) {
        clip_ = output_;
        calls_.push_back({Kind::NoClip, nullptr, {}, {}, {}, 0, 0, 0, 0});
        return;
    }
    SDL_FRect r{static_cast<float>(rect->x), static_cast<float>(rect->y), static_cast<float>(rect->w),
                static_cast<float>(rect->h)};
    float x0 = std::max(r.x, output_.x), y0 = std::max(r.y, output_.y);
    float x1 = std::min(r.x + r.w, output_.x + output_.w), y1 = std::min(r.y + r.h, output_.y + output_.h);
    clip_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    calls_.push_back({Kind::Clip, nullptr, {rect->x, rect->y, rect->w, rect->h}, {}, {}, 0, 0, 0, 0});
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls_) {
        SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        switch (c.kind) {
            case Kind::Copy: {
                SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
                SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
                SDL_SetTextureAlphaMod(c.texture, c.color[3]);
                SDL_RenderCopyF(renderer, c.texture, &src, &dst);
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
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::ReplayGeometry(SDL_Renderer* renderer, const Call& c) const {
    if (c.texture) {
        SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
        SDL_SetTextureAlphaMod(c.texture, c.color[3]);
    }
    const int* indices = c.indexCount ? indices_.data() + c.firstIndex : nullptr;
    SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first, c.count, indices, c.indexCount);
}

bool DrawList::operator==(const DrawList& other) const {
    // SDL_Vertex is floats and bytes without padding, so its bytes compare.
    return calls_ == other.calls_ && indices_ == other.indices_ &&
           vertices_.size() == other.vertices_.size() &&
           (vertices_.empty() || std::memcmp(vertices_.data(), other.vertices_.data(),
                                             vertices_.size() * sizeof(SDL_Vertex)) == 0) &&
           output_.w == other.output_.w && output_.h == other.output_.h;
}

}  // namespace engine
