#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/core/Singleton.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

// Makes scene objects from templates and keeps recycled ones by object name for reuse.
// Objects made here are named after their template plus "(Clone)", so recycling one and
// asking for the same name again hands back the same object. A template that cannot be
// loaded yields null (its loader logged why): callers must handle null.
class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init();

    engine::GameObject* Get(const std::string& name, engine::GameObject* parentTrans,
                            bool isResetPos = false);
    engine::GameObject* Get(const std::string& name, bool isResetPos = false);
    engine::GameObject* Get(const std::string& path, const std::string& name, engine::GameObject* parentTrans,
                            bool isResetPos = false);
    engine::GameObject* Get(const std::string& path, const std::string& name, bool isResetPos = false);
    // Without these, a literal name would pick the (name, bool) overload through a pointer-to-bool
    // conversion.
    engine::GameObject* Get(const std::string& path, const char* name, engine::GameObject* parentTrans,
                            bool isResetPos = false) {
        return GetGO(path, name, parentTrans, isResetPos);
    }
    engine::GameObject* Get(const std::string& path, const char* name, bool isResetPos = false) {
        return Get(path, std::string(name), isResetPos);
    }
    // An empty path loads the template "Prefab/" + name, else "Prefab/" + path + "/" + name.
    engine::GameObject* GetGO(const std::string& path, const std::string& name,
                              engine::GameObject* parentTrans, bool isResetPos);
    void Recycle(engine::GameObject* o, bool isResetParent = false);
    // Frees every idle object (templates stay): what a factory left behind is not kept.
    void DestroyIdle();

    engine::GameObject* GetTrans() const { return poolTrans.get(); }
    engine::GameObject* PoolTrans() const { return poolTrans.get(); }
    // Empties allPoolDic only; idle objects and templates stay.
    void Clear() { allPoolDic.clear(); }

    // Idle objects waiting under `name` (for diagnostics and tests).
    int IdleCount(const std::string& name) const;

private:
    friend class Singleton<ObjectPool>;
    ObjectPool() = default;

    const std::string& PooledName(const std::string& name);
    engine::GameObject* TakeIdle(const std::string& pooledName, engine::GameObject* parentTrans);
    engine::GameObject* Create(const std::string& path, const std::string& key,
                               engine::GameObject* parentTrans);

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolDic;
    std::map<std::string, const engine::GameObject*> GODic;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> allPoolDic;
    engine::Ref<engine::GameObject> poolTrans;
    std::map<std::string, std::string, std::less<>> pooledNames_;  // template name -> object name
};
