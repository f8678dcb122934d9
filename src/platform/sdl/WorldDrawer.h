#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class ImageDrawer;
class Scene;
class TextDrawer;
struct Viewport;

// The world pass: every active sprite renderer, world text and world particle burst outside
// the interface canvases, projected through the main camera and drawn far to near, then by
// sorting order. Sprites are quads in their object's local x-y plane, 100 sprite pixels to
// a world unit, so the camera's pitch and the objects' rotations show. Sprites on a sorting
// layer above 0 wait for DrawRaised, which comes after the world canvases.
class WorldDrawer {
public:
    WorldDrawer(ImageDrawer& images, TextDrawer& texts) : images_(images), texts_(texts) {}

    void Draw(const Scene& scene, const Viewport& view);
    void DrawRaised();

private:
    struct Item {
        int layer;
        float depth;
        int order;
        const Component* component;
    };
    void Collect(const GameObject& node);
    void DrawItem(const Item& item);
    Vec2 Project(Vec3 world, float* depth = nullptr) const;

    ImageDrawer& images_;
    TextDrawer& texts_;
    const Camera* camera_ = nullptr;
    const Viewport* view_ = nullptr;
    float pixelsPerUnit_ = 1;
    std::vector<Item> items_;
    std::vector<Item> raised_;
};

}  // namespace engine
