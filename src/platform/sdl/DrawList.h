#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

// One frame's draw calls, kept before any reaches SDL: two frames that would paint the same
// compare equal, so an unchanged screen need not be drawn again. Calls wholly outside the
// output or the clip are dropped as they come; when the frame ends, so are calls wholly under
// a later opaque one, and plain fills are cut to what nothing opaque covers. The pixels the
// rest paint are counted.
class DrawList {
public:
    // Starts a frame for an output of this many pixels.
    void Begin(int outputWidth, int outputHeight);
    // Drops what later opaque calls hide (unless hiding is off).
    void End();
    // Off, every visible call is kept as made (the benchmarks' baseline).
    void SetHiding(bool on) { hiding_ = on; }
    // Whether anything of this output rect can show (inside the output and the clip).
    bool Visible(const SDL_FRect& r) const;
    // `tint` is the texture's colour and alpha mod for this copy; `opaque` the output pixels it
    // paints wholly opaque (empty when none).
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
              const SDL_Rect& opaque = {});
    // A copy turned `degrees` clockwise about `pivot` (output pixels).
    void CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint,
                    float degrees, SDL_FPoint pivot);
    // Turns the vertices' positions `degrees` clockwise about `pivot` (output pixels).
    static void Turn(SDL_Vertex* vertices, int count, float degrees, SDL_FPoint pivot);
    // A plain rectangle, blended.
    void Fill(const SDL_FRect& dst, SDL_Color color);
    // Triangles (by `indices`, or every three vertices without them); `tint` is the texture's
    // mod while they draw.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount, SDL_Color tint, const SDL_Rect& opaque = {});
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
        std::array<float, 3> turn;  // Copy: degrees clockwise, and the pivot within `dst`
        double pixels;              // output pixels it paints
        bool operator==(const Call&) const = default;
    };
    // What a call may paint, in whole output pixels inside its clip; `exact` for a fill on
    // whole pixels, which may be cut.
    struct Extent {
        SDL_Rect box;
        bool exact;
    };
    // Output pixels a call paints wholly opaque, covering whatever earlier calls put there.
    struct Cover {
        std::size_t call;
        SDL_Rect rect;
    };
    static constexpr int kSmallestCover = 256;  // opaque pixels worth looking under
    static constexpr int kSmallestCut = 2048;   // opaque pixels worth cutting a fill for
    static constexpr std::size_t kMostPieces = 64;
    static double Overlap(const SDL_FRect& a, const SDL_FRect& b);
    double CountTriangles(const SDL_Vertex* v, int count, const int* indices, int indexCount) const;
    void Add(const Call& call, const SDL_FRect& bounds, const SDL_Rect& opaque);
    bool Hidden(const SDL_Rect& box) const;
    void Cut(const Call& fill, const SDL_Rect& box);
    void ReplayGeometry(SDL_Renderer* renderer, const Call& c) const;

    std::vector<Call> calls_;
    std::vector<Extent> extents_;  // by call
    std::vector<Cover> covers_;    // in call order
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_FRect output_{};
    SDL_FRect clip_{};
    SDL_Rect clipRect_{};
    double pixels_ = 0;
    bool hiding_ = true;
    // Scratch of End, kept to spare allocations.
    std::vector<Call> kept_;
    std::vector<SDL_Rect> over_;
    std::vector<SDL_Rect> big_;
    std::vector<SDL_Rect> pieces_;
};

}  // namespace engine
