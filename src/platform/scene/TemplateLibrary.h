#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace engine {

class Resources;

// Templates are JSON node trees read once into prototype objects that the library keeps
// outside any scene; Scene::Instantiate(*prototype, parent) makes the live copies. A node may
// start from another template ("prefab": "ui/Prefab/BtnGreen") and override its keys: shared
// pieces of the interface are written once.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Resources& resources);

    ComponentRegistry& Registry() { return registry_; }
    // The prototype of a template resource, or null with an error line when it is missing or
    // malformed. Prototypes live as long as the library.
    const GameObject* Load(std::string_view name);
    // Builds a prototype from JSON text without caching it (tests, the console).
    std::unique_ptr<GameObject> Parse(std::string_view text, const std::string& where);

private:
    // Replaces every node naming a "prefab" by that template merged with the node's own keys.
    void ExpandPrefabs(nlohmann::json& node, const std::string& where, int depth);
    std::unique_ptr<GameObject> ReadNode(const nlohmann::json& node, const std::string& where, int depth);
    void ReadTransform(GameObject& object, const nlohmann::json& transform);
    void ReadComponents(GameObject& object, const nlohmann::json& list, const std::string& where);

    Resources& resources_;
    ComponentRegistry registry_;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> prototypes_;
};

}  // namespace engine
