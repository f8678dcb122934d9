#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The frame rate in the top left corner, for the bundle's settings that ask for it
// (`enableFPS`): a text child "FPS", read again every FPS_REFRESH_TIME seconds of game time.
class FpsLabel : public engine::ComponentOf<FpsLabel> {
public:
    static constexpr const char* kType = "FpsLabel";
    static constexpr float FPS_REFRESH_TIME = 0.5f;

    // Adds the label under `parent` once; a null parent gets none.
    static void Create(engine::GameObject* parent);

    FpsLabel() = default;
    // A copy is a new label: it shows nothing until started.
    FpsLabel(const FpsLabel& other) : engine::ComponentOf<FpsLabel>(other) {}
    FpsLabel& operator=(const FpsLabel&) = delete;

    std::string TypeName() const override { return kType; }
    void OnDestroy() override;

private:
    void Start();
    void UpdateFps();

    engine::Text* fpsLabel_ = nullptr;
    float fpsClock_ = 0;
    int loopId_ = 0;
};
