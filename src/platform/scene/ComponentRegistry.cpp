/*
 * Maps template type names to functions that build components, and turns failures into a log line
 * and a null result. The constructor fills the map through the template form of Register, and
 * Create looks a name up and runs its reader. What Create returns is neither attached nor awake;
 * GameObject::Attach and AwakeTree do that.
 */
#include "platform/scene/ComponentRegistry.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/uikit/AlphaGroup.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/uikit/Button.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/core/Log.h"
#include "platform/uikit/RecyclingList.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/ScrollRect.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/WindowInfo.h"
#include "platform/scene/WorldText.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
    Register<Canvas>(Canvas::kType);
    Register<RectTransform>(RectTransform::kType);
    Register<Text>(Text::kType);
    Register<Image>(Image::kType);
    Register<Button>(Button::kType);
    Register<AlphaGroup>(AlphaGroup::kType);
    Register<LayoutGrid>(LayoutGrid::kType);
    Register<EventTrigger>(EventTrigger::kType);
    Register<WindowInfo>(WindowInfo::kType);
    Register<Animator>(Animator::kType);
    Register<WorldText>(WorldText::kType);
    Register<SpriteRenderer>(SpriteRenderer::kType);
    Register<ScrollRect>(ScrollRect::kType);
    Register<RecyclingList>(RecyclingList::kType);
    Register<RectMask>(RectMask::kType);
    Register<ParticleBurst>(ParticleBurst::kType);
    Register<Camera>(Camera::kType);
    Register<Collider>(Collider::kType);
    Register<Body>(Body::kType);
}

// Registering a name again replaces its earlier reader, so a later layer can override a built-in
// type.
void ComponentRegistry::Register(const std::string& type, Reader reader) { readers_[type] = std::move(reader); }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type, const nlohmann::json& entry,
                                                     Resources& resources, const std::string& where) const {
    auto it = readers_.find(type);
    if (it == readers_.end()) {
        Log::Error(where + ": unknown component type \"" + type + "\"");
        return nullptr;
    }
    // Readers throw on malformed fields; Animator, for instance, uses at("name"), which throws for
    // a state without one. The half-built component is freed as the exception leaves the reader,
    // so one bad entry costs that component and not the caller's whole load.
    try {
        return it->second(entry, resources);
    } catch (const std::exception& e) {
        // The where text leads the message so that the failing template entry can be found.
        Log::Error(where + ": bad \"" + type + "\" component: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
