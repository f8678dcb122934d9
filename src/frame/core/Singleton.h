#pragma once

#include "frame/core/ISingleton.h"
#include "frame/core/SingletonRegistry.h"

// A manager created on first use with its parameterless constructor, never replaced.
template <typename T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();
            SingletonRegistry::Register([] {
                delete _instance;
                _instance = nullptr;
            });
        }
        return *_instance;
    }
    static bool Exists() { return _instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* _instance = nullptr;
};
