#include "platform/scene/TemplateLibrary.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

// Deeper trees are refused rather than risking the stack on a broken file.
constexpr int kMaxDepth = 64;

}  // namespace

TemplateLibrary::TemplateLibrary(Resources& resources) : resources_(resources) {}

const GameObject* TemplateLibrary::Load(std::string_view name) {
    if (auto it = prototypes_.find(name); it != prototypes_.end()) return it->second.get();
    auto text = resources_.LoadText(name);
    if (!text) {
        Log::Error("TemplateLibrary: no template " + std::string(Resources::IsValidName(name) ? name : "(refused name)"));
        return nullptr;
    }
    auto prototype = Parse(*text, std::string(name));
    if (!prototype) return nullptr;
    return prototypes_.emplace(std::string(name), std::move(prototype)).first->second.get();
}

std::unique_ptr<GameObject> TemplateLibrary::Parse(std::string_view text, const std::string& where) {
    try {
        auto json = nlohmann::json::parse(text, nullptr, true, true);
        return ReadNode(json, where, 0);
    } catch (const std::exception& e) {
        Log::Error("TemplateLibrary: " + where + " is malformed: " + e.what());
        return nullptr;
    }
}

std::unique_ptr<GameObject> TemplateLibrary::ReadNode(const nlohmann::json& node, const std::string& where, int depth) {
    if (!node.is_object()) throw std::invalid_argument("a node must be an object, got " + node.dump());
    if (depth > kMaxDepth) throw std::invalid_argument("nodes nested deeper than " + std::to_string(kMaxDepth));
    auto object = std::make_unique<GameObject>(node.value("name", std::string("GameObject")));
    std::string path = depth == 0 ? where : where + " > " + object->Name();
    object->SetActive(node.value("active", true));
    object->SetLayer(node.value("layer", 0));
    object->SetTag(node.value("tag", std::string("Untagged")));
    if (auto t = node.find("transform"); t != node.end()) ReadTransform(*object, *t);
    if (auto c = node.find("components"); c != node.end()) ReadComponents(*object, *c, path);
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw std::invalid_argument(path + ": \"children\" must be an array");
        for (const auto& child : *children) {
            GameObject* raw = ReadNode(child, where, depth + 1).release();
            raw->SetParent(object.get());
        }
    }
    return object;
}

void TemplateLibrary::ReadTransform(GameObject& object, const nlohmann::json& transform) {
    Vec3 position = object.LocalPosition(), rotation = object.LocalEulerAngles(), scale = object.LocalScale();
    ReadField(transform, "position", position);
    ReadField(transform, "rotation", rotation);
    ReadField(transform, "scale", scale);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles(rotation);
    object.SetLocalScale(scale);
}

void TemplateLibrary::ReadComponents(GameObject& object, const nlohmann::json& list, const std::string& where) {
    if (!list.is_array()) throw std::invalid_argument(where + ": \"components\" must be an array");
    for (const auto& entry : list) {
        std::string type;
        if (auto t = entry.is_object() ? entry.find("type") : entry.end(); t != entry.end() && t->is_string())
            type = t->get<std::string>();
        if (auto component = registry_.Create(type, entry, resources_, where))
            object.AttachComponent(std::move(component));
    }
}

}  // namespace engine
