/*
 * Turns JSON templates into prototype GameObject trees. Load answers from its cache or reads the
 * text and hands it to Parse, which works in two passes: ExpandPrefabs merges the named prefabs
 * into the JSON, then ReadNode builds objects from the result. The order matters, because ReadNode
 * itself does nothing with a "prefab" key. Both passes throw on malformed input, and Parse catches
 * that, logs it and returns null.
 */
#include "platform/scene/TemplateLibrary.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/LayerMask.h"
#include "platform/scene/JsonConvert.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

namespace engine {
namespace {

// Deeper trees are refused rather than risking the stack on a broken file.
constexpr int kMaxDepth = 64;
// Prefabs naming prefabs deeper than this are taken for a cycle.
constexpr int kMaxPrefabDepth = 8;

// Returns the first match, as a pointer into the list that holds only until the list grows.
nlohmann::json* FindByKey(nlohmann::json& list, const char* key, const nlohmann::json& value) {
    for (auto& item : list)
        if (item.is_object() && item.contains(key) && item[key] == value) return &item;
    return nullptr;
}

// `over` laid on `base`: plain keys replace, the transform merges by key, components merge by
// type (fields replace) and children by name (recursively), new ones are appended.
void MergeNode(nlohmann::json& base, const nlohmann::json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        // ExpandPrefabs has already taken this key off the top node, so the test matters for
        // children matched by name: the override's prefab is ignored and the base child keeps its
        // own, if it has one.
        if (key == "prefab") continue;
        if (key == "transform" && base.contains(key) && base[key].is_object() && it->is_object()) {
            base[key].update(*it);
        } else if ((key == "components" || key == "children") && base.contains(key) && base[key].is_array() &&
                   it->is_array()) {
            const char* id = key == "components" ? "type" : "name";
            // Base order is kept and new entries go last: children Icon, Label overlaid with
            // Label, Badge give Icon, Label, Badge, with the two Labels merged.
            for (const auto& entry : *it) {
                nlohmann::json* same =
                    entry.is_object() && entry.contains(id) ? FindByKey(base[key], id, entry[id]) : nullptr;
                if (!same) {
                    base[key].push_back(entry);
                } else if (key == "components") {
                    // A shallow update: a field that is itself an object or array is replaced
                    // whole, not merged.
                    same->update(entry);
                } else {
                    MergeNode(*same, entry);
                }
            }
        } else {
            // A transform or list also lands here when the base lacks the key or either side has
            // another JSON type; the override then replaces it whole.
            base[key] = *it;
        }
    }
}

// A layer number, or a layer name ("Ray"); an unknown name is logged and reads as 0.
int ReadLayer(const nlohmann::json& node, const std::string& where) {
    auto it = node.find("layer");
    if (it == node.end()) return 0;
    // An object or null here throws, which fails the whole template, while an unknown name below
    // only logs.
    if (!it->is_string()) return it->get<int>();
    int layer = LayerMask::NameToLayer(it->get<std::string>());
    if (layer < 0) Log::Error(where + ": unknown layer \"" + it->get<std::string>() + "\"");
    return layer < 0 ? 0 : layer;
}

}  // namespace

// Only a reference is kept, so the resources must outlive the library.
TemplateLibrary::TemplateLibrary(Resources& resources) : resources_(resources) {}

const GameObject* TemplateLibrary::Load(std::string_view name) {
    if (auto it = prototypes_.find(name); it != prototypes_.end()) return it->second.get();
    auto text = resources_.LoadText(name);
    if (!text) {
        Log::Error("TemplateLibrary: no template " +
                   std::string(Resources::IsValidName(name) ? name : "(refused name)"));
        return nullptr;
    }
    // A failure is not cached: the next Load of the same name reads the text and logs again.
    auto prototype = Parse(*text, std::string(name));
    if (!prototype) return nullptr;
    // The map holds unique_ptrs, so the returned pointer stays valid as more templates are added.
    return prototypes_.emplace(std::string(name), std::move(prototype)).first->second.get();
}

std::unique_ptr<GameObject> TemplateLibrary::Parse(std::string_view text, const std::string& where) {
    try {
        // The last two arguments make the parser throw on errors and accept comments in the JSON.
        auto json = nlohmann::json::parse(text, nullptr, true, true);
        ExpandPrefabs(json, where, 0);
        return ReadNode(json, where, 0);
    } catch (const std::exception& e) {
        Log::Error("TemplateLibrary: " + where + " is malformed: " + e.what());
        return nullptr;
    }
}

void TemplateLibrary::ExpandPrefabs(nlohmann::json& node, const std::string& where, int depth) {
    if (!node.is_object()) return;
    if (depth > kMaxDepth)
        throw std::invalid_argument("nodes nested deeper than " + std::to_string(kMaxDepth));
    // A loop, since the loaded template's root may name a prefab too. Levels 0 to 8 are expanded,
    // so a template naming itself throws at level 9. One that names itself from a child starts
    // again at level 0 for each child, and is stopped by kMaxDepth instead.
    for (int level = 0; node.contains("prefab"); ++level) {
        if (level > kMaxPrefabDepth || !node["prefab"].is_string())
            throw std::invalid_argument("bad or cyclic \"prefab\" in " + where);
        std::string name = node["prefab"].get<std::string>();
        auto text = resources_.LoadText(name);
        if (!text) {
            // The node still loads with its own keys.
            Log::Error("TemplateLibrary: " + where + " names a missing prefab " + name);
            node.erase("prefab");
            break;
        }
        nlohmann::json merged = nlohmann::json::parse(*text, nullptr, true, true);
        if (!merged.is_object()) throw std::invalid_argument("prefab " + name + " is not a node");
        nlohmann::json over = std::move(node);
        over.erase("prefab");
        MergeNode(merged, over);
        // MergeNode never copies "prefab" from the override, so one found now comes from the
        // loaded template and is followed on the next turn.
        node = std::move(merged);
    }
    // Children come after the node's own merge, so those brought in by the prefab are expanded
    // along with the node's own.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (auto& child : *children) ExpandPrefabs(child, where, depth + 1);
}

std::unique_ptr<GameObject> TemplateLibrary::ReadNode(const nlohmann::json& node, const std::string& where,
                                                      int depth) {
    if (!node.is_object()) throw std::invalid_argument("a node must be an object, got " + node.dump());
    if (depth > kMaxDepth)
        throw std::invalid_argument("nodes nested deeper than " + std::to_string(kMaxDepth));
    auto object = std::make_unique<GameObject>(node.value("name", std::string("GameObject")));
    // Children are passed where, not path, so a message names the template and the node but not
    // the ancestors between them.
    std::string path = depth == 0 ? where : where + " > " + object->Name();
    // A missing key takes the default given here; one of the wrong type throws.
    object->SetActive(node.value("active", true));
    object->SetLayer(ReadLayer(node, path));
    object->SetTag(node.value("tag", std::string("Untagged")));
    if (auto t = node.find("transform"); t != node.end()) ReadTransform(*object, *t);
    if (auto c = node.find("components"); c != node.end()) ReadComponents(*object, *c, path);
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw std::invalid_argument(path + ": \"children\" must be an array");
        for (const auto& child : *children) {
            // The child's whole subtree is built before it is attached. It leaves its unique_ptr
            // because parents hold children as raw pointers.
            GameObject* raw = ReadNode(child, where, depth + 1).release();
            raw->SetParent(object.get());
        }
    }
    return object;
}

void TemplateLibrary::ReadTransform(GameObject& object, const nlohmann::json& transform) {
    // Starts from the object's current values, so a field that ReadField leaves untouched is
    // written back unchanged.
    Vec3 position = object.LocalPosition(), rotation = object.LocalEulerAngles(), scale = object.LocalScale();
    ReadField(transform, "position", position);
    ReadField(transform, "rotation", rotation);
    ReadField(transform, "scale", scale);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles(rotation);
    object.SetLocalScale(scale);
}

void TemplateLibrary::ReadComponents(GameObject& object, const nlohmann::json& list,
                                     const std::string& where) {
    if (!list.is_array()) throw std::invalid_argument(where + ": \"components\" must be an array");
    for (const auto& entry : list) {
        std::string type;
        // An entry that is not an object, or has no string type, goes to the registry with an
        // empty type. A null component is skipped and the rest of the list still loads.
        if (auto t = entry.is_object() ? entry.find("type") : entry.end(); t != entry.end() && t->is_string())
            type = t->get<std::string>();
        if (auto component = registry_.Create(type, entry, resources_, where))
            object.AttachComponent(std::move(component));
    }
}

}  // namespace engine
