/*
 * Hands out scene objects from idle lists and instantiates prefabs when a list has nothing usable.
 * Every Get ends in GetGO, which tries TakeIdle, then Create, and makes sure the object carries
 * its pooled name. Recycle files the object under the name it has at that moment, so an object
 * renamed while in use goes to a different list.
 */
#include "frame/present/ObjectPool.h"

#include "frame/core/LocalAssetMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"

using engine::GameObject;

void ObjectPool::Init() {
    if (auto* scene = engine::Services::Get().scene) poolTrans = scene->CreateObject("Pool");
}

GameObject* ObjectPool::Get(const std::string& name, GameObject* parentTrans, bool isResetPos) {
    return GetGO("", name, parentTrans, isResetPos);
}

GameObject* ObjectPool::Get(const std::string& name, bool isResetPos) {
    // With no parent given the object goes under the pool object; that is null if Init found no
    // scene.
    return GetGO("", name, poolTrans.get(), isResetPos);
}

GameObject* ObjectPool::Get(const std::string& path, const std::string& name, GameObject* parentTrans,
                            bool isResetPos) {
    return GetGO(path, name, parentTrans, isResetPos);
}

GameObject* ObjectPool::Get(const std::string& path, const std::string& name, bool isResetPos) {
    return GetGO(path, name, poolTrans.get(), isResetPos);
}

GameObject* ObjectPool::GetGO(const std::string& path, const std::string& name, GameObject* parentTrans,
                              bool isResetPos) {
    // Idle lists and loaded prefabs are keyed by the name alone, and path is used only to load a
    // prefab, so names must differ between paths.
    const std::string& key = name;
    const std::string& pooledName = PooledName(key);
    GameObject* o = TakeIdle(pooledName, parentTrans);
    if (!o) o = Create(path, key, parentTrans);
    if (!o) return nullptr;
    // Recycle looks at this name, so a fresh instance must carry it too; the comparison avoids
    // setting it again on reused objects.
    if (o->Name() != pooledName) o->SetName(pooledName);
    if (isResetPos) {
        o->SetLocalPosition({0, 0, 0});
        o->SetLocalEulerAngles({0, 0, 0});
    }
    // Recycle switches objects off. Switching on comes last, when parent, name and position are
    // already set.
    o->SetActive(true);
    return o;
}

// Kept per template, so handing out a pooled object builds no text.
const std::string& ObjectPool::PooledName(const std::string& name) {
    auto it = pooledNames_.find(name);
    if (it == pooledNames_.end()) it = pooledNames_.emplace(name, name + "(Clone)").first;
    return it->second;
}

// The oldest idle object under the name; objects destroyed while idle are skipped.
GameObject* ObjectPool::TakeIdle(const std::string& pooledName, GameObject* parentTrans) {
    auto it = poolDic.find(pooledName);
    if (it == poolDic.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        GameObject* o = list.front().get();
        // Removed before the check, so dead entries leave the list as well and the loop comes to
        // an end.
        list.erase(list.begin());
        if (!o || o->IsDestroyPending()) continue;
        o->SetParent(parentTrans, true);
        return o;
    }
    return nullptr;
}

GameObject* ObjectPool::Create(const std::string& path, const std::string& key, GameObject* parentTrans) {
    // Indexing adds an empty entry for an unknown key. The failure branch below erases it, and a
    // later call tries the load again.
    auto& prototype = GODic[key];
    if (!prototype) prototype = LocalAssetMgr::Instance().Load_Prefab(path.empty() ? key : path + "/" + key);
    auto* scene = engine::Services::Get().scene;
    if (!prototype || !scene) {
        GODic.erase(key);
        return nullptr;
    }
    return scene->Instantiate(*prototype, parentTrans);
}

void ObjectPool::Recycle(GameObject* o, bool isResetParent) {
    if (!o) {
        engine::Log::Error("ObjectPool.Recycle: no object");
        return;
    }
    // The first recycle under a name creates its list here.
    auto& list = poolDic[o->Name()];
    bool waiting = false;
    for (auto& ref : list) waiting = waiting || ref.get() == o;
    // A second recycle of the same object must not hand it out twice.
    if (!waiting) list.emplace_back(o);
    // If Init made no pool object, the recycled object keeps its current parent.
    if (isResetParent && poolTrans) o->SetParent(poolTrans.get(), true);
    o->SetActive(false);
}

// Affects only objects waiting in the lists: TakeIdle removes those it hands out, so they stay.
// Loaded prefabs are kept too, and the pool can fill up again.
void ObjectPool::DestroyIdle() {
    engine::Scene* scene = engine::Services::Get().scene;
    if (!scene) return;
    for (auto& [name, list] : poolDic) {
        for (auto& ref : list)
            if (GameObject* o = ref.get(); o && !o->IsDestroyPending()) scene->Destroy(o);
        list.clear();
    }
}

// The lists use the objects' own names, so idle copies of Coin are counted under Coin(Clone).
int ObjectPool::IdleCount(const std::string& name) const {
    auto it = poolDic.find(name);
    if (it == poolDic.end()) return 0;
    int count = 0;
    for (auto& ref : it->second) count += ref ? 1 : 0;
    return count;
}
