/*
 * Owns the shop items, groups them by type and turns unlock messages into grants. Init builds the
 * lists before it subscribes, so a handler finds the items in place. An unlock request is checked
 * with CanUnLock, while a completed task grants its items directly.
 */
#include "progression/research/ShopMgr.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/MsgArgs.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "refdata/tables/RefShop.h"

void ShopMgr::Init() {
    InitList();
    subscriptions_.Add(SendType::TryUnLockItem, this, &ShopMgr::OnUnLockItem);
    subscriptions_.Add(SendType::TaskComplete, this, &ShopMgr::OnTaskComplete);
}

void ShopMgr::Clear() { subscriptions_.Clear(); }

void ShopMgr::InitList() {
    // Cleared first because it holds plain pointers to the objects infos_ owns; pointers handed
    // out earlier end with the rebuild too.
    itemInfoDic.clear();
    infos_.clear();
    for (const auto& [id, row] : RefShop::cacheMap) {
        infos_.push_back(std::make_unique<ShopItemInfo>(*row));
        itemInfoDic[row->ItemType].push_back(infos_.back().get());
    }
}

int ShopMgr::UseItemId() const { return StoredValue::Count(SaveKey::kUseItemId); }

void ShopMgr::SetUseItemId(int value) {
    LocalSave::SetInt(SaveKey::kUseItemId, value);
    Send::SendMsg(SendType::UseItemChange, value);
}

ShopMgr::InfoList ShopMgr::GetTypeList(ItemType type) const {
    auto it = itemInfoDic.find(type);
    return it == itemInfoDic.end() ? InfoList() : it->second;
}

ShopItemInfo* ShopMgr::GetItemInfo(int item) const {
    // The table row gives the item's type, so only that type's list is searched.
    const std::unique_ptr<RefShop>* row = RefShop::cacheMap.Find(item);
    if (!row) return nullptr;
    for (ShopItemInfo* info : GetTypeList((*row)->ItemType))
        if (info->refShop.ItemId == item) return info;
    return nullptr;
}

void ShopMgr::OnUnLockItem(const MsgArgs& objs) { TryUnLockItem(objs.Get<int>(0)); }

void ShopMgr::TryUnLockItem(int item) {
    ShopItemInfo* info = GetItemInfo(item);
    if (!info) {
        engine::Log::Error("iteminfo is null:" + std::to_string(item));
        return;
    }
    if (!info->CanUnLock()) {
        engine::Log::Error("Condition is Fail:" + std::to_string(item));
        return;
    }
    info->UnLock();
}

void ShopMgr::OnTaskComplete(const MsgArgs& objs) {
    int task = objs.Get<int>(0);
    // One task may unlock several items. CanUnLock is skipped since the message reports the task
    // complete, and UnLock itself refuses an item claimed before.
    for (const auto& info : infos_)
        if (info->refShop.UnLockType == UnLockType::Task && info->refShop.Param == task) info->UnLock();
}
