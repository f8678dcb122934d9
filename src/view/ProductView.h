#pragma once

#include <string>

#include "economy/EconomyTypes.h"
#include "refdata/tables/EconomyEnums.h"

class FloorInfo;
class FloorView;
class ProductInfo;

namespace engine {
class GameObject;
}

// One good on a floor's belt. It follows its product's progress exactly; the model moves
// it, the view only places it.
class ProductView {
public:
    ProductView(::FloorView* owner, ::ProductType type) : ProductType(type), FloorView(owner) {}
    ProductView(const ProductView&) = delete;
    ProductView& operator=(const ProductView&) = delete;

    void SetData(ProductInfo* info, engine::GameObject* start, engine::GameObject* target);
    void ClearData();
    void Refresh();
    // Per-frame step: the place on the belt, and the appearing scale.
    void Update(float dt);
    void SetPos();
    void Complete() { ClearData(); }

    // The appearing scale, run here rather than as a tween so that a new good costs no allocation.
    struct ScaleTween {
        float from = 1;
        float to = 1;
        float time = 0;
        float duration = 0;
        bool Active() const { return time < duration; }
        void Kill() { time = duration; }
    };

    engine::GameObject* ItemGO = nullptr;
    std::string SID;
    ::FloorInfo* FloorInfo = nullptr;
    ::ProductInfo* ProductInfo = nullptr;
    ItemState State = ItemState::None;
    ::ProductType ProductType;
    engine::GameObject* startPoint = nullptr;
    engine::GameObject* targetPoint = nullptr;
    ScaleTween scaleTW;
    ::FloorView* FloorView;
    int curProductID = -1;
};
