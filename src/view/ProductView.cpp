/*
 * Shows one product as a model on the belt. SetData binds the product and gets a model from the
 * floor if the held one does not fit, then places it, starts the appearing scale and shows it;
 * Update repeats the placing and advances the scale until ClearData hides it.
 */
#include "view/ProductView.h"

#include <algorithm>

#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "frame/present/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "view/FloorView.h"

namespace {
constexpr float kScaleTime = 0.5f;
}

// info must not be null, as it is read at once.
void ProductView::SetData(::ProductInfo* info, engine::GameObject* start, engine::GameObject* target) {
    ProductInfo = info;
    FloorInfo = info->FloorInfo;
    startPoint = start;
    targetPoint = target;
    int productID = FloorInfo ? FloorInfo->GetProductID() : 0;
    // ClearData keeps the hidden model, so a next good with the same product ID reuses it; a
    // different ID sends it back to the pool first.
    if (ItemGO && productID != curProductID) {
        ObjectPool::Instance().Recycle(ItemGO);
        ItemGO = nullptr;
    }
    if (!ItemGO) {
        ItemGO = FloorView->GetProductGo(ProductType);
        curProductID = productID;
    }
    State = ItemState::InUse;
    SID = info->SID;
    // Placed before it is shown, so a reused model does not appear where its last good ended.
    SetPos();
    Refresh();
    if (ItemGO) ItemGO->SetActive(true);
}

void ProductView::ClearData() {
    ProductInfo = nullptr;
    FloorInfo = nullptr;
    scaleTW.Kill();
    if (ItemGO) ItemGO->SetActive(false);
    State = ItemState::None;
}

void ProductView::Refresh() {
    if (!ItemGO) return;
    if (ProductType == ProductType::Egg) ItemGO->SetLocalEulerAngles({0, 180, 0});
    float scale = ItemGO->Name().find("Wool") != std::string::npos ? 0.9f : 1.0f;
    scaleTW = {ItemGO->LocalScale().x, scale, 0, kScaleTime};
}

void ProductView::Update(float dt) {
    SetPos();
    if (!ItemGO || !scaleTW.Active()) return;
    // Capped at the duration, so the last step lands exactly on the final scale and Active() turns
    // false.
    scaleTW.time = std::min(scaleTW.time + dt, scaleTW.duration);
    float t = scaleTW.time / scaleTW.duration;
    float eased = 1 - (1 - t) * (1 - t);  // the tweens' default out-quad
    float s = scaleTW.from + (scaleTW.to - scaleTW.from) * eased;
    ItemGO->SetLocalScale({s, s, s});
}

void ProductView::SetPos() {
    if (!ItemGO || !ProductInfo || !startPoint || !targetPoint) return;
    engine::Vec3 a = startPoint->Position();
    engine::Vec3 b = targetPoint->Position();
    // Progress 0.25 stands a quarter of the way along; values outside 0 to 1 stay at the belt's
    // ends.
    ItemGO->SetPosition(a + (b - a) * std::clamp(ProductInfo->Progress, 0.0f, 1.0f));
}
