/*
 * Drives a factory's unlock panel by looking up the next floor at each refresh and showing one of
 * two groups: the price under Lock, or the countdown and its skips under TimeLock. SetData
 * attaches the factory and calls RefreshUI, which finds the floor through CanRefresh, places the
 * panel and picks the group; RefreshUnlock then updates just the timed part. The button handlers
 * act on the floor found by the latest refresh, which they share through FloorInfo.
 */
#include "view/FactoryUI.h"

#include "ads/AdManager.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/text/ToolMgr.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "view/FactoryView.h"
#include "view/ViewFind.h"
#include "view/ViewRules.h"

using engine::GameObject;

namespace {

std::string UnlockCostText(const FloorInfo& floor) {
    double cost = floor.GetUnlockCost();
    return cost <= 0 ? "Free" : ToolMgr::Instance().ACNum(cost, false, 3);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

FactoryUI::FactoryUI(GameObject* root) : ItemGO(root) {
    Lock = ViewFind::Child(root, "Canvas/Lock");
    txtCost = ViewFind::Get<engine::Text>(root, "Canvas/Lock/btnUpgrade/Text");
    btnUnlock = ViewFind::Get<engine::Button>(root, "Canvas/Lock/btnUpgrade");
    TimeLock = ViewFind::Child(root, "Canvas/TimeLock");
    BuildingPermit = ViewFind::Child(root, "Canvas/TimeLock/BuildingPermit");
    // The searches below start from BuildingPermit or BuildingPermitPending, so each of those has
    // to be found first.
    txtBuildingCost = ViewFind::Get<engine::Text>(BuildingPermit, "btnUpgrade/Text");
    btnBuilding = ViewFind::Get<engine::Button>(BuildingPermit, "btnUpgrade");
    BuildingPermitPending = ViewFind::Child(root, "Canvas/TimeLock/BuildingPermitPending");
    txtTime = ViewFind::Get<engine::Text>(BuildingPermitPending, "TextTime");
    txtSkipCost = ViewFind::Get<engine::Text>(BuildingPermitPending, "btnDiamond/Text");
    btnAD = ViewFind::Get<engine::Button>(BuildingPermitPending, "btnSkip");
    btnSkip = ViewFind::Get<engine::Button>(BuildingPermitPending, "btnDiamond");
    adRest = std::make_unique<AdRestLabel>("skip_unlock_time", btnAD ? btnAD->gameObject() : nullptr, "Text",
                                           "icon");
    Listen(btnUnlock, &FactoryUI::OnUnlock);
    Listen(btnBuilding, &FactoryUI::OnUnlock);
    Listen(btnAD, &FactoryUI::OnSkipAD);
    Listen(btnSkip, &FactoryUI::OnSkipDiamond);
}

// The stored lambda keeps this panel's address, so the panel has to stay in place while its
// buttons can fire. A button that was not found is skipped.
void FactoryUI::Listen(engine::Button* button, void (FactoryUI::*action)()) {
    if (button) button->AddListener([this, action] { (this->*action)(); }, this);
}

void FactoryUI::SetData(FactoryView* view) {
    factoryView = view;
    // Copied here once: the view must already have its FactoryInfo, and a later change there needs
    // another SetData.
    FactoryInfo = view ? view->FactoryInfo : nullptr;
    ViewFind::SetActive(ItemGO, true);
    RefreshUI();
}

void FactoryUI::ClearData() {
    adRest->Stop();
    ViewFind::SetActive(ItemGO, false);
}

// Looks the floor up afresh and stores it in FloorInfo as a side effect. Without a factory
// FloorInfo becomes null, which makes the button handlers return early.
bool FactoryUI::CanRefresh() {
    if (!FactoryInfo) {
        engine::Log::Error("FactoryInfo is null!");
        FloorInfo = nullptr;
        return false;
    }
    FloorInfo = FactoryInfo->GetLastFloor(false);
    return FloorInfo != nullptr;
}

void FactoryUI::RefreshUI() {
    if (!CanRefresh()) {
        ClearData();
        return;
    }
    // Has to come before RefreshUnlock, which returns at once while ItemGO is inactive.
    ViewFind::SetActive(ItemGO, true);
    adRest->Start();
    PlaceAtFloor();
    bool waiting = FloorInfo->State == FloorState::WaitCutDown;
    ShowPrices();
    if (!waiting) SetText(txtCost, UnlockCostText(*FloorInfo));
    else RefreshUnlock();
    ViewFind::SetActive(Lock, !waiting);
    ViewFind::SetActive(TimeLock, waiting);
}

// Beside the floor's anchor: right of an odd floor, left of an even one, a little below it.
void FactoryUI::PlaceAtFloor() {
    GameObject* anchor = factoryView ? factoryView->FloorPoint(FloorInfo->GetFloorIndex()) : nullptr;
    if (!anchor || !ItemGO) return;
    int index = FloorInfo->GetFloorIndex();
    engine::Vec3 at = anchor->LocalPosition();
    engine::Vec3 own = ItemGO->LocalPosition();
    // With the anchor at x 0, z 8, floor 3 puts the panel at x 1, z 7 and floor 2 at x -0.75, z 7;
    // the panel keeps its own height.
    ItemGO->SetLocalPosition({at.x + (index % 2 == 1 ? 1.0f : -0.75f), own.y, at.z - 1});
}

void FactoryUI::RefreshUnlock() {
    if (!ItemGO || !ItemGO->ActiveSelf() || !CanRefresh()) return;
    bool waiting = FloorInfo->State == FloorState::WaitCutDown;
    ViewFind::SetActive(BuildingPermit, !waiting);
    ViewFind::SetActive(BuildingPermitPending, waiting);
    if (!waiting) {
        SetText(txtBuildingCost, UnlockCostText(*FloorInfo));
        return;
    }
    // A total of 60 with progress 0.75 leaves 15, which feeds both the countdown text and the skip
    // price.
    float minutes = FloorInfo->TotalUnlockTime * (1 - FloorInfo->GetUnlockTimeProgress());
    SetText(txtTime, ViewRules::CountdownText(minutes));
    SetText(txtSkipCost, ToolMgr::Instance().ACNum(ViewRules::SkipPrice(minutes), false, 3));
    // The skip price falls as the countdown runs, so it may come within the balance.
    ShowPrices();
}

void FactoryUI::ShowPrices() {
    ::FloorInfo* floor = FloorInfo;
    // The lambdas hold the floor pointer by value, so they keep asking about this floor even if
    // the panel moves on to another.
    auto unlock = [floor] { return floor->CanUnlock(); };
    PriceButton::Set(btnUnlock ? btnUnlock->gameObject() : nullptr, unlock);
    PriceButton::Set(btnBuilding ? btnBuilding->gameObject() : nullptr, unlock);
    PriceButton::Set(btnSkip ? btnSkip->gameObject() : nullptr,
                     [floor] { return floor->CanSkipUnlockTime(); });
}

void FactoryUI::OnUnlock() {
    if (!FactoryInfo || !FloorInfo) return;
    // Checked again on the press, since the answer may have changed after the button was drawn.
    if (FloorInfo->CanUnlock()) FloorInfo->TryUnlock(false, false);
    else MessageTip::Show("Not much cash");
}

void FactoryUI::OnSkipAD() {
    if (!FloorInfo) return;
    // The panel may show another floor by the time the advert pays out.
    ::FloorInfo* floor = FloorInfo;
    // The reward callback takes the floor and not the panel, so the floor has to outlive the
    // advert.
    AdManager::Instance().TryShowRewardAD("skip_unlock_time",
                                          [floor] { floor->TrySkipUnlockTime(UnLockType::AD); });
}

void FactoryUI::OnSkipDiamond() {
    if (!FloorInfo) return;
    if (FloorInfo->CanSkipUnlockTime()) FloorInfo->TrySkipUnlockTime(UnLockType::Diamond);
    else MessageTip::Show("Not much diamonds");
}
