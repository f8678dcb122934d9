#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Resources;

// How a canvas meets the screen.
enum class CanvasRenderMode : int {
    Screen = 0,  // fills the screen (or its parent canvas)
    World = 1,   // placed in the world by its object's transform, seen through the main camera
};

// A layer of the interface. Canvases are drawn and hit-tested in ascending sortingOrder;
// inside one canvas, later siblings lie above earlier ones. A screen canvas with no canvas
// above it fills the screen. A world canvas lays out its rect transforms in design pixels
// around its object's origin; its object's transform (scale included) maps those pixels into
// the world, so a scale of 0.01 makes 100 pixels one world unit.
class Canvas final : public ComponentOf<Canvas> {
public:
    static constexpr const char* kType = "canvas";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);

    int sortingOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::Screen;

    Canvas() = default;
    Canvas(const Canvas&) = default;  // a copy is listed once it awakes
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() override;
    void Awake() override;

    bool IsWorld() const { return renderMode == CanvasRenderMode::World; }
    // Every awake canvas of the process, in no particular order: the hit test finds its
    // layers here instead of searching every object of the scene each frame.
    static const std::vector<Canvas*>& Listed();
    // The world canvas an object belongs to (the nearest canvas above it, itself included),
    // or null when that canvas is a screen canvas or there is none.
    static const Canvas* WorldCanvasOf(const GameObject* object);
};

}  // namespace engine
