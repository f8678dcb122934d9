/*
 * Decides whether one shop item can be unlocked, grants it and words its description and progress.
 * A request enters at TryUnLockItem, which posts a message; ShopMgr answers it by calling
 * CanUnLock and then UnLock on its item. The claim flag in the save is the lasting record, and
 * itemState is a copy that Refresh derives from it and from the item in use. Items that charge
 * nothing are granted once, while boosts and time warps bought with diamonds leave no claim and
 * can be bought again.
 */
#include "progression/research/ShopItemInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "frame/text/TextFormat.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Log.h"
#include "platform/core/ShownText.h"
#include "progression/boosts/BoostMgr.h"
#include "frame/core/MessageTip.h"
#include "progression/research/ShopMgr.h"
#include "progression/research/TaskMgr.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefTask.h"

namespace {

// The format is the language table's key; the values are filled into its text.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    // The key is translated before the values go in, since a text already filled would no longer
    // match the table's key.
    std::string text = engine::ShownText::Of(std::string(format));
    return TextFormat::Composite(text, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(row) { Refresh(); }

std::string ShopItemInfo::UnLockKey() const {
    return SaveKey::Fill(SaveKey::kShopItemUnlocked, {refShop.ItemId});
}

void ShopItemInfo::Refresh() {
    itemState = Claimed() ? ShopItemState::CanUse : ShopItemState::Lock;
    // The item in use overrides the claim flag, so it reads InUse even without a stored claim.
    if (ShopMgr::Instance().UseItemId() == refShop.ItemId) itemState = ShopItemState::InUse;
}

bool ShopItemInfo::ChargesNothing() const {
    return refShop.UnLockType == UnLockType::None || refShop.UnLockType == UnLockType::Gold ||
           refShop.UnLockType == UnLockType::Task;
}

bool ShopItemInfo::Claimed() const { return LocalSave::GetBool(UnLockKey(), false); }

void ShopItemInfo::RememberClaim() {
    // The flag is stored first because Refresh reads it back to set itemState.
    LocalSave::SetBool(UnLockKey(), true);
    Refresh();
}

bool ShopItemInfo::CanUnLock() const {
    // A free item once claimed stays claimed; otherwise a threshold would pay out forever.
    if (ChargesNothing() && Claimed()) return false;
    return CheckCondition();
}

bool ShopItemInfo::CheckCondition() const {
    switch (refShop.UnLockType) {
        case UnLockType::None: return true;
        // Gold is a threshold and is not spent: with Param 500 a balance of 500 passes and 499
        // fails.
        case UnLockType::Gold: return CurrencyMgr::Instance().Gold() >= refShop.Param;
        case UnLockType::Task: return TaskMgr::Instance().TaskHasComplete(refShop.Param);
        case UnLockType::Diamond: return CurrencyMgr::Instance().Diamond() >= refShop.Param;
        default: LogUndefined(refShop); return false;
    }
}

void ShopItemInfo::UnLock() {
    // ShopMgr calls UnLock straight from a completed task without CanUnLock, so this check is what
    // stops a second grant.
    if (ChargesNothing() && Claimed()) {
        engine::Log::Warning("shop item " + std::to_string(refShop.ItemId) + " was already claimed");
        return;
    }
    // The balance is not checked here; callers must have passed CanUnLock.
    if (refShop.UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().MinusDiamond(refShop.Param);
    switch (refShop.ItemType) {
        case ItemType::Boost: GrantBoost(); break;
        case ItemType::TimeWarp: GrantTimeWarp(); break;
        default: RememberClaim(); break;
    }
    // Records free boosts and time warps, which the switch does not; for other item types it
    // repeats a claim already stored, with the same result.
    if (ChargesNothing()) RememberClaim();
    Send::SendMsg(SendType::UnLockItemSuccess, itemState);
}

void ShopItemInfo::GrantBoost() const {
    BoostMgr::Instance().AddBoost(refShop.Value, true, true);
    MessageTip::Show(Format("Get {0} Boost!", {engine::ShownText::Of(refShop.Desc)}));
}

void ShopItemInfo::GrantTimeWarp() const {
    // Value acts as seconds of income: 1000 per second with Value 3600 pays 3,600,000.
    double cash = FactoryMgr::Instance().FactorysPerSecondIncome * refShop.Value;
    CurrencyMgr::Instance().AddCoin(cash);
    MessageTip::Show(Format("Get {0} Cash!", {ToolMgr::Instance().ACNum(cash)}));
}

UnLockItemResult ShopItemInfo::TryUnLockItem() {
    if (itemState != ShopItemState::Lock) return UnLockItemResult::Unlocked;
    if (!CanUnLock()) return UnLockItemResult::Fail;
    // Success only means that the request was posted; ShopMgr checks the condition again before
    // granting.
    Send::SendMsg(SendType::TryUnLockItem, refShop.ItemId);
    return UnLockItemResult::Success;
}

std::string ShopItemInfo::GetDesc() const {
    switch (refShop.UnLockType) {
        case UnLockType::None: return refShop.Desc;
        case UnLockType::Gold: return Format(refShop.Desc, {refShop.Param});
        case UnLockType::Task: {
            // The text shows the task's target, not Param, which is the task's id.
            const RefTask* task = RefTask::GetRef(refShop.Param);
            return task ? Format(refShop.Desc, {task->Condition}) : refShop.Desc;
        }
        case UnLockType::Diamond: return {};
        default: LogUndefined(refShop); return {};
    }
}

std::string ShopItemInfo::GetProgress() const {
    auto marked = [this](FormatArg current, FormatArg target) {
        const char* format =
            CanUnLock() ? "<color=#00FF00>{0}</color>/{1}" : "<color=#FF0000>{0}</color>/{1}";
        return Format(format, {current, target});
    };
    switch (refShop.UnLockType) {
        case UnLockType::Task: {
            const TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop.Param);
            if (!task) {
                engine::Log::Error("taskinfo is null:" + std::to_string(refShop.Param));
                return {};
            }
            return marked(task->CurValue(), task->refTask.Condition);
        }
        case UnLockType::Gold: return marked(CurrencyMgr::Instance().Gold(), refShop.Param);
        case UnLockType::None: return {};
        default: LogUndefined(refShop); return {};
    }
}

void ShopItemInfo::LogUndefined(const RefShop& row) {
    engine::Log::Error("not define type:" + EnumKey(row.UnLockType));
}
