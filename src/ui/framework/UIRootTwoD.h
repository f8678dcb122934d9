/*
 * Declares the scene component that gives each window type its own parent canvas. Awake fills the
 * canvas references and the shared instance, and SortWindow and CanvasOf read them afterwards.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/uikit/WindowTypes.h"

namespace engine {
class GameObject;
}

// The root of the interface: owns the four layer canvases windows are parented under.
class UIRootTwoD : public engine::ComponentOf<UIRootTwoD> {
public:
    static constexpr const char* kType = "UIRootTwoD";
    std::string TypeName() const override { return kType; }

    static UIRootTwoD* Instance() { return instance_.get(); }
    void Awake() override;

    void SortWindow(engine::GameObject* winTransform, engine::WindowType winType);
    engine::GameObject* CanvasOf(engine::WindowType winType) const;

    engine::Ref<engine::GameObject> normalCanvas;
    engine::Ref<engine::GameObject> modalCanvas;
    engine::Ref<engine::GameObject> tipCanvas;
    engine::Ref<engine::GameObject> systemCanvas;

private:
    // Set by the first root to awake; until then Instance() returns null.
    static inline engine::Ref<UIRootTwoD> instance_;
};
