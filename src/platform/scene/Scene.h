#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {

// The loaded scene: owns its root objects. Destroy() frees objects at the end of the
// frame (Cleanup phase); LoadScene() frees every root not kept across loads.
class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of `prototype` placed under `parent` (or as a root), then awakened.
    GameObject* Instantiate(const GameObject& prototype, GameObject* parent = nullptr);
    // Takes ownership of a detached tree and makes it a root (or a child of `parent`).
    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);

    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);
    void FlushDestroyed();

    void DontDestroyOnLoad(GameObject* object);
    const std::string& Name() const { return name_; }
    void LoadScene(std::string name);

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // Every object in the scene, active or not (those waiting in pools too).
    std::size_t ObjectCount() const;
    // First root with this name, or a slash path starting at a root ("UIRoot/NormalPanel").
    GameObject* Find(std::string_view path) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_) {
            if (root->IsDestroyPending()) continue;
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

private:
    friend class GameObject;
    void AdoptRoot(GameObject* object);
    void ReleaseRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void SetRootIndex(GameObject* object, int index);
    static void MarkPending(GameObject* object);

    std::string name_ = "Main";
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<GameObject>> pending_;
};

}  // namespace engine
