#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Rect.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/ImageDrawer.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextDrawer.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/WorldDrawer.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class ParticleBurst;
class Scene;
class SpriteRenderer;

// Draws one frame of the scene: the letterbox bars and the sky, the world through the main
// camera, the canvases placed in the world (projected through the same camera), the world's
// raised sprites (a carried animal), then the interface canvases by sorting order (later in
// the scene above on equal orders). Inside a canvas children lie above their parent and later
// siblings above earlier ones; alpha groups fade their subtree, rect masks clip it.
// A frame is recorded first and reaches SDL only when replayed, so an unchanged one need not.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // Records the frame for an output of this size; true when it would paint otherwise than
    // the last one replayed (or new textures were made since).
    bool Record(const Scene& scene, const Viewport& view, int outputWidth, int outputHeight);
    // Draws the recorded frame; later frames compare with it.
    void Replay();
    const DrawList& Shown() const { return lists_[0]; }
    // Off, calls hidden under opaque ones are drawn as well (the benchmarks' baseline).
    void SetHiding(bool on) {
        for (DrawList& list : lists_) list.SetHiding(on);
    }
    int TexturesCreated() const { return atlas_.TexturesCreated() + texts_.TexturesCreated(); }
    std::size_t AtlasBytes() const { return atlas_.TextureBytes(); }
    std::size_t TextBytes() const { return texts_.TextureBytes(); }
    long long MissingGlyphs() const { return texts_.MissingGlyphs(); }
    void FontsArrived() { texts_.FontsArrived(); }

private:
    void DrawBackground(int outputWidth, int outputHeight);
    void DrawCanvases(const Scene& scene);
    void DrawCanvas(const Canvas& canvas);
    void DrawNode(const GameObject& node, const GameObject& canvasRoot, float alpha);
    // The node's rect in design pixels; a world canvas's rects go through the camera.
    Rect NodeRect(const GameObject& node) const;
    void DrawParticles(const ParticleBurst& burst, const Rect& rect, float alpha);
    // A scene sprite (a model shown in a window) through the nearest rect above it.
    void DrawSprite(const SpriteRenderer& sprite, float alpha);
    void PushClip(const Rect& designRect);
    void PopClip();

    SDL_Renderer* renderer_;
    DrawList lists_[2];         // the frame last replayed, the frame recording
    int texturesAtShown_ = -1;  // TexturesCreated() when it was replayed
    SpriteAtlas atlas_;
    TextCache texts_;
    ImageDrawer images_;
    TextDrawer textDrawer_;
    WorldDrawer world_;
    Viewport view_;
    std::vector<Canvas*> canvases_;
    const Canvas* worldCanvas_ = nullptr;  // the world canvas being drawn, if any
    const Camera* camera_ = nullptr;
    std::vector<SDL_Rect> clips_;
};

}  // namespace engine
