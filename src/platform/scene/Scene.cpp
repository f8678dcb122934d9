/*
 * Keeps a forest of game objects: the scene owns the roots through roots_, and each parent holds
 * its children as raw pointers. New trees enter through Adopt, which hands them to a parent or to
 * the root list. Destroy only marks a subtree and queues its top; FlushDestroyed later frees the
 * queue through DestroyImmediate, which LoadScene also uses for roots that are not kept.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t CountTree(const GameObject& o) {
    std::size_t n = 1;
    for (const GameObject* child : o.Children()) n += CountTree(*child);
    return n;
}

}  // namespace

Scene::~Scene() {
    // Free children before parents' owners disappear; roots own their subtrees.
    while (!roots_.empty()) roots_.pop_back();
}

std::size_t Scene::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& root : roots_) n += CountTree(*root);
    return n;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Instantiate(const GameObject& prototype, GameObject* parent) {
    GameObject* object = Adopt(prototype.CloneTree(), parent);
    // Awakened only after Adopt, so the tree already has its parent, or its scene when it is a
    // root.
    object->AwakeTree();
    return object;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.release();
    raw->MarkActiveStale();
    raw->MarkMoved();
    if (parent) {
        parent->children_.push_back(raw);
        raw->parent_ = parent;
    } else {
        AdoptRoot(raw);
    }
    return raw;
}

void Scene::AdoptRoot(GameObject* object) {
    object->parent_ = nullptr;
    object->scene_ = this;
    roots_.emplace_back(object);
}

void Scene::ReleaseRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return;
    // Released before the erase, which would otherwise delete the object; the caller now owns it.
    it->release();
    roots_.erase(it);
    object->scene_ = nullptr;
}

int Scene::RootIndex(const GameObject* object) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == object) return static_cast<int>(i);
    return 0;
}

void Scene::SetRootIndex(GameObject* object, int index) {
    int from = RootIndex(object);
    auto owned = std::move(roots_[from]);
    roots_.erase(roots_.begin() + from);
    // Clamped after the erase, against the shorter list: with roots A, B, C, moving A to 9 clamps
    // to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
}

void Scene::MarkPending(GameObject* object) {
    object->destroyPending_ = true;
    for (GameObject* child : object->children_) MarkPending(child);
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    MarkPending(object);
    pending_.emplace_back(object);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    GameObject* parent = object->parent_;
    if (parent) {
        // Unlinked first, so the parent's list holds no pointer to freed memory.
        std::erase(parent->children_, object);
        object->parent_ = nullptr;
        delete object;
        return;
    }
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it != roots_.end()) roots_.erase(it);
}

void Scene::FlushDestroyed() {
    // The queue is moved out first: an object queued while these are freed lands in the emptied
    // pending_ and waits for the next flush.
    auto pending = std::move(pending_);
    pending_.clear();
    // A parent destroyed in the same frame frees its children; their refs then read null.
    for (auto& ref : pending)
        if (GameObject* o = ref.get()) DestroyImmediate(o);
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object) object->Root()->keepOnLoad_ = true;
}

void Scene::LoadScene(std::string name) {
    name_ = std::move(name);
    // Collected first, because DestroyImmediate erases from roots_ and would upset a loop over it.
    std::vector<GameObject*> doomed;
    for (auto& root : roots_)
        if (!root->keepOnLoad_) doomed.push_back(root.get());
    for (GameObject* o : doomed) DestroyImmediate(o);
}

GameObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->Name() != head || root->IsDestroyPending()) continue;
        if (slash == std::string_view::npos) return root.get();
        // The first matching root decides; later roots of the same name are not tried.
        return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace engine
