#pragma once

#include <string>

#include "frame/core/SingletonRegistry.h"
#include "frame/core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"

// A manager that lives as a component in the scene. Instance() finds the existing one or
// creates an object named after the type with a new T. A second component of the same
// kind destroys itself on Awake.
template <typename T>
class SingletonComponent : public engine::ComponentOf<T> {
public:
    static T& Instance() {
        if (T* t = _Instance.get()) return *t;
        engine::Scene* scene = engine::Services::Get().scene;
        T* found = scene->template FindObjectOfType<T>(true);
        if (!found) {
            // Managers live for the whole run, across scene loads too.
            engine::GameObject* go = scene->CreateObject(TypeNameOf<T>());
            scene->DontDestroyOnLoad(go);
            return *go->AddComponent<T>();  // its Awake registers it
        }
        Register(found);
        return *found;
    }
    static bool Exists() { return _Instance.get() != nullptr; }

    std::string TypeName() const override { return TypeNameOf<T>(); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_Instance.get()) Register(self);
        if (_Instance.get() != self) {
            engine::Log::Warning("has instance destory " + TypeNameOf<T>());
            engine::Services::Get().scene->Destroy(this->gameObject());
            return;
        }
        OnSingletonAwake();
    }

protected:
    // Runs once, on the registered instance only.
    virtual void OnSingletonAwake() {}
    // Lets a component register itself before its Awake runs (Launch does this).
    static void Register(T* instance) {
        if (_Instance.get() == instance) return;
        _Instance = engine::Ref<T>(instance);
        SingletonRegistry::Register([] {
            if (T* t = _Instance.get()) engine::Services::Get().scene->DestroyImmediate(t->gameObject());
            _Instance = engine::Ref<T>();
        });
    }

private:
    static inline engine::Ref<T> _Instance;
};
