/*
 * Maps component type names to the readers that build them from template entries. The constructor
 * fills the map with the scene's own kinds, other modules add theirs through Register, and Create
 * looks a name up and runs its reader, turning an unknown name or a thrown exception into a log
 * line and null.
 */
#include "platform/scene/ComponentRegistry.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/WorldText.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
    Register<Animator>(Animator::kType);
    Register<WorldText>(WorldText::kType);
    Register<SpriteRenderer>(SpriteRenderer::kType);
    Register<ParticleBurst>(ParticleBurst::kType);
    Register<Camera>(Camera::kType);
}

// Registering a type again replaces its earlier reader.
void ComponentRegistry::Register(const std::string& type, Reader reader) {
    readers_[type] = std::move(reader);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type, const nlohmann::json& entry,
                                                     Resources& resources, const std::string& where) const {
    auto it = readers_.find(type);
    if (it == readers_.end()) {
        Log::Error(where + ": unknown component type \"" + type + "\"");
        return nullptr;
    }
    // Catching std::exception covers both json errors and the std::invalid_argument that the field
    // converters throw, so one bad entry doesn't unwind the caller's loading.
    try {
        return it->second(entry, resources);
    } catch (const std::exception& e) {
        Log::Error(where + ": bad \"" + type + "\" component: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
