#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"

// Child lookups of the view classes: a missing child of a template logs once where it is
// looked up and reads as null, so a broken template shows less but never stops the game.
class ViewFind {
public:
    static engine::GameObject* Child(const engine::GameObject* root, std::string_view path) {
        engine::GameObject* child = root ? root->Find(path) : nullptr;
        if (!child) engine::Log::Warning("view child missing: " + std::string(path));
        return child;
    }
    template <typename T>
    static T* Get(const engine::GameObject* root, std::string_view path) {
        engine::GameObject* child = Child(root, path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static void SetActive(engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
};
