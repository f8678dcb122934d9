#pragma once

#include "refdata/tables/ProgressionEnums.h"
#include "ui/framework/RowList.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ShopItemInfo;

// One group of the shop (boosts or time warps): its title and a row per item.
class ShopGroup {
public:
    ShopGroup(engine::GameObject* go, ItemType type);

    // Rebuilds the rows; returns the group's height in pixels.
    float Refresh();

    engine::GameObject* ItemGO = nullptr;
    ItemType type;
    engine::Text* txtTitle = nullptr;
    RowList rows;

private:
    void Bind(engine::GameObject& row, ShopItemInfo& info) const;
    void BindBoost(engine::GameObject& row, ShopItemInfo& info) const;
    void BindTimeWarp(engine::GameObject& row, ShopItemInfo& info) const;
    static void Buy(ShopItemInfo& info);
};
