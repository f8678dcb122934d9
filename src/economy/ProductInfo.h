#pragma once

#include <string>

#include "economy/EconomyTypes.h"
#include "refdata/tables/EconomyEnums.h"

class FloorInfo;

// One good on a floor's conveyor. Items come from the factory's pool and go back to it
// when they arrive; they are never destroyed.
class ProductInfo {
public:
    explicit ProductInfo(std::string sid) : SID(std::move(sid)) {}
    ProductInfo(const ProductInfo&) = delete;
    ProductInfo& operator=(const ProductInfo&) = delete;

    // Takes the item for `floor` and puts it at the start of the conveyor.
    void SetData(::FloorInfo* floor);
    // Moves along the conveyor; on arrival pays the floor and returns to the pool.
    void Update(float speedMul);
    // Leaves the floor's list and frees the item for reuse.
    void ClearData();
    bool IsComplete() const { return Progress >= 1; }

    const std::string SID;
    ItemState State = ItemState::None;
    ::FloorInfo* FloorInfo = nullptr;
    float Progress = 0;
    ::ProductType ProductType = {};
    float curTime = 0;
    float productMoveTime = 1;
};
