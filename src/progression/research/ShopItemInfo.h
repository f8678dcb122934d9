#pragma once

#include <string>

#include "progression/research/ShopEnums.h"

class RefShop;

// One shop item: how it unlocks, what it grants and whether it is held.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop& row);

    const RefShop& refShop;
    ShopItemState itemState = ShopItemState::Lock;

    void Refresh();
    bool CanUnLock() const;
    // Grants the item: pays a diamond price, then runs its boost or pays its time warp.
    void UnLock();
    UnLockItemResult TryUnLockItem();
    std::string GetDesc() const;
    std::string GetProgress() const;
    // Unlocked by a threshold, a task or nothing at all: such an item is granted only once.
    bool ChargesNothing() const;

private:
    bool CheckCondition() const;
    bool Claimed() const;
    void RememberClaim();
    void GrantBoost() const;
    void GrantTimeWarp() const;
    std::string UnLockKey() const;

    static void LogUndefined(const RefShop& row);
};
