#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

// One frame's draw calls, kept before any reaches SDL: two frames that would paint the same
// compare equal, so an unchanged screen need not be drawn again. Calls wholly outside the
// output or the clip are dropped as they come; the pixels the rest paint are counted.
class DrawList {
public:
    // Starts a frame for an output of this many pixels.
    void Begin(int outputWidth, int outputHeight);
    // Whether anything of this output rect can show (inside the output and the clip).
    bool Visible(const SDL_FRect& r) const;
    // `tint` is the texture's colour and alpha mod for this copy.
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);
    // A plain rectangle, blended.
    void Fill(const SDL_FRect& dst, SDL_Color color);
    // Triangles (by `indices`, or every three vertices without them); `tint` is the texture's
    // mod while they draw.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount, SDL_Color tint);
    // Null: no clip.
    void Clip(const SDL_Rect* rect);

    void Replay(SDL_Renderer* renderer) const;
    bool operator==(const DrawList& other) const;
    // Output pixels painted, overlaps counted as often as they are painted.
    double Pixels() const { return pixels_; }
    std::size_t Calls() const { return calls_.size(); }

private:
    enum class Kind : int { Copy, Fill, Geometry, Clip, NoClip };
    struct Call {
        Kind kind;
        SDL_Texture* texture;
        std::array<int, 4> src;      // Copy: source rect; Clip: the clip
        std::array<float, 4> dst;    // Copy, Fill: output rect
        std::array<Uint8, 4> color;  // tint or fill colour
        int first;                   // Geometry: first vertex and index, and their counts
        int count;
        int firstIndex;
        int indexCount;
        bool operator==(const Call&) const = default;
    };
    static double Overlap(const SDL_FRect& a, const SDL_FRect& b);
    void CountTriangles(const SDL_Vertex* v, int count, const int* indices, int indexCount);
    void ReplayGeometry(SDL_Renderer* renderer, const Call& c) const;

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_FRect output_{};
    SDL_FRect clip_{};
    double pixels_ = 0;
};

}  // namespace engine
