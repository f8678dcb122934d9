#pragma once

#include <map>
#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "progression/research/ShopItemInfo.h"
#include "refdata/tables/ProgressionEnums.h"

class MsgArgs;

// The shop's items by tab, and their unlock by message or by a completed task.
class ShopMgr : public Singleton<ShopMgr> {
public:
    using InfoList = std::vector<ShopItemInfo*>;

    void Init();
    void Clear();
    void InitList();

    int UseItemId() const;
    // Stores it and posts UseItemChange.
    void SetUseItemId(int value);

    // The items of a tab in table order.
    InfoList GetTypeList(ItemType type) const;
    ShopItemInfo* GetItemInfo(int item) const;
    void TryUnLockItem(int item);

private:
    friend class Singleton<ShopMgr>;
    ShopMgr() = default;

    void OnUnLockItem(const MsgArgs& objs);
    void OnTaskComplete(const MsgArgs& objs);

    std::vector<std::unique_ptr<ShopItemInfo>> infos_;
    std::map<ItemType, InfoList> itemInfoDic;

    BusSubscriptions subscriptions_;
};
