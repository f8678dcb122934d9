#pragma once

#include <memory>
#include <vector>

class FactoryView;
class SpawnNestView;

namespace engine {
class GameObject;
}

// The factory's spawn yard: one nest view per direct child of "SpawnCenter", in child order.
class SpawnCenterView {
public:
    SpawnCenterView(FactoryView* factoryView, engine::GameObject* object);
    ~SpawnCenterView();
    SpawnCenterView(const SpawnCenterView&) = delete;
    SpawnCenterView& operator=(const SpawnCenterView&) = delete;

    // Binds nest view i to the factory's nest i; views beyond the nests are hidden.
    void SetData();
    // The nest view whose object is `tr`, or null.
    SpawnNestView* GetSpawnNestView(const engine::GameObject* tr) const;
    // The first nest view that shows an animal (the tutorial points at it).
    SpawnNestView* GetCanUse() const;
    void Refresh();

    FactoryView* factoryView;
    engine::GameObject* ItemGo;
    engine::GameObject* Trans;
    std::vector<std::unique_ptr<SpawnNestView>> viewList;
};
