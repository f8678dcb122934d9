#include "frame/core/SingletonRegistry.h"

std::vector<std::function<void()>>& SingletonRegistry::Entries() {
    static std::vector<std::function<void()>> entries;
    return entries;
}

void SingletonRegistry::Register(std::function<void()> destroy) { Entries().push_back(std::move(destroy)); }

void SingletonRegistry::ResetAll() {
    // A destructor may create or reset another singleton; take the list first.
    auto entries = std::move(Entries());
    Entries().clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) (*it)();
}
