/*
 * Stacks two groups of shop items in one scroll, placing them by hand: refreshing a group returns
 * its height, which sets where the next group starts and how tall the scrolled content becomes.
 * The list is laid out on opening and again on each item change message while the subscriptions
 * are held.
 */
#include "ui/windows/ShopWindow.h"

#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/uikit/RectTransform.h"
#include "ui/hud/TopDataWindow.h"

namespace {

// Anchors and pivot go to the parent's top edge, so `top` counts downwards and a taller group
// grows down. With heights of 300 and 500, the second group lands at y -300.
void Place(engine::GameObject* group, float top, float height) {
    auto* rect = group ? group->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->anchorMin.y = rect->anchorMax.y = 1;
    rect->pivot.y = 1;
    rect->anchoredPosition.y = -top;
    rect->sizeDelta.y = height;
}

}  // namespace

void ShopWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    groups = go->Find("Root/Scroll/groups");
    BoostGroup = std::make_shared<ShopGroup>(go->Find("Root/Scroll/groups/Boost"), ItemType::Boost);
    TimeWarpGroup = std::make_shared<ShopGroup>(go->Find("Root/Scroll/groups/TimeWarp"), ItemType::TimeWarp);
}

void ShopWindow::OnPreOpen() {
    if (auto* rect = groups ? groups->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition = {0, 0};
    RefreshList();
}

void ShopWindow::OnOpen() { Send::SendMsg(SendType::ShowTopClose, std::string("ShopWindow")); }

void ShopWindow::RefreshList() {
    // Time warps first: they pay at once.
    float warp = TimeWarpGroup->Refresh();
    float boost = BoostGroup->Refresh();
    Place(TimeWarpGroup->ItemGO, 0, warp);
    Place(BoostGroup->ItemGO, warp, boost);
    if (auto* rect = groups ? groups->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = boost + warp;
}

void ShopWindow::InitMsg() {
    subscriptions_.Add(SendType::UseItemChange, this, &ShopWindow::OnItemChange);
    subscriptions_.Add(SendType::UnLockItemSuccess, this, &ShopWindow::OnItemChange);
}

void ShopWindow::ClearMsg() {
    subscriptions_.Clear();
    // The name is the one OnOpen sent with ShowTopClose.
    if (TopDataWindow* top = TopDataWindow::Instance()) top->HideClose("ShopWindow");
}

void ShopWindow::OnItemChange(const MsgArgs&) { RefreshList(); }
