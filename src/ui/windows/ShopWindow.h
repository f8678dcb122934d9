/*
 * Declares a shop window that keeps two item groups and lays them out again when an item message
 * arrives.
 */
#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/items/ShopGroup.h"

class MsgArgs;

// The shop: a scroll of boosts and time warps bought with diamonds.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();

    engine::GameObject* groups = nullptr;
    // Both groups are created in InitCtrl, so that has to run before RefreshList.
    std::shared_ptr<ShopGroup> BoostGroup;
    std::shared_ptr<ShopGroup> TimeWarpGroup;

private:
    void OnItemChange(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
