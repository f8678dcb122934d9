/*
 * Shows one floor: its animal, the goods on its belt, the earnings labels and the panel, all fed
 * from the bound FloorInfo. SetData binds a floor and ClearData empties the view again, so one
 * view can serve several floors in turn; delayed steps carry the serial of their binding and give
 * up once it has changed. For goods, productDic pairs each product with its view, productUseList
 * holds the views being stepped, and productWaitList holds idle ones for reuse. Models and labels
 * are borrowed from ObjectPool.
 */
#include "view/FloorView.h"

#include <algorithm>
#include <cmath>

#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "frame/present/ObjectPool.h"
#include "frame/core/Send.h"
#include "frame/core/TimeDelayCtrl.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "refdata/tables/RefFloor.h"
#include "view/FactoryView.h"
#include "view/FloorUI.h"
#include "view/EarnStack.h"
#include "view/FxEarnProxy.h"
#include "view/ProductView.h"
#include "view/ViewFind.h"
#include "view/ViewFx.h"
#include "view/ViewRules.h"

using engine::GameObject;

namespace {

engine::Animator* AnimatorOf(GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

// "Egg_3(Clone)" → "Egg_3".
std::string TemplateName(const std::string& objectName) {
    constexpr std::string_view suffix = "(Clone)";
    if (objectName.ends_with(suffix)) return objectName.substr(0, objectName.size() - suffix.size());
    return objectName;
}

}  // namespace

FloorView::FloorView(GameObject* floor, ::FactoryType type, FactoryView* owner)
    : ItemGO(floor), AnimalType(type), animalType(type), factoryView(owner) {
    floorUI = std::make_unique<FloorUI>(ViewFind::Child(floor, "road/productLineUI"));
    startPoint = ViewFind::Child(floor, "StartPoint");
    targetPoint = ViewFind::Child(floor, "TargetPoint");
    animalPoint = ViewFind::Child(floor, "ChickenPoint");
    dropGlow = ViewFind::Child(floor, "dropGlow");
    productsTR = ViewFind::Child(floor, "Products");
    animEarn = AnimatorOf(ViewFind::Child(floor, "coinCount"));
    GameObject* road = ViewFind::Child(floor, "road");
    animFloor = AnimatorOf(road);
    // Kept in child order, which ShowStepModel uses as the stage index, so reordering these
    // children changes which model a stage shows.
    if (road)
        for (GameObject* child : road->Children())
            if (child->Name().find("level") != std::string::npos) stepModelList.push_back(child);
    productDic.reserve(8);
    productUseList.reserve(8);
    productWaitList.reserve(8);
    earnProxyList.reserve(8);
}

// Defaulted here, where FloorUI and ProductView are complete types, as a unique_ptr needs in order
// to delete them.
FloorView::~FloorView() = default;

// With isInit the floor stands there at once; without it the unlock animation plays and the animal
// stays hidden until FinishAppearance. FloorInfo is set first because the panel and CreateAnimal
// both read it. Call ClearData before binding another floor: CreateAnimal keeps an animal that is
// already there.
void FloorView::SetData(::FloorInfo* floorInfo, float, bool isInit) {
    FloorInfo = floorInfo;
    floorUI->SetData(this);
    CreateAnimal();
    if (animEarn) animEarn->gameObject()->SetActive(false);
    if (animFloor) {
        animFloor->enabled = !isInit;
        // A pooled floor may have been put away mid-pop: bound again, it stands at full size.
        if (isInit) animFloor->gameObject()->SetLocalScale({1, 1, 1});
        else animFloor->SetTrigger("Unlock");
    }
    ViewFind::SetActive(animalPoint, isInit);
    unsigned serial = ++serial_;
    // Two guards: `life` covers a view destroyed before the call, the serial one that is alive but
    // bound anew or cleared. Bound as 5 and then cleared, the view is at 6, and the call holding 5
    // does nothing.
    TimeDelayCtrl::Instance().AddDelay(0, [this, life = Life(), serial, isInit] {
        if (!life.expired()) ShowAppearance(serial, isInit);
    });
    State = ItemState::InUse;
    if (ItemGO) ItemGO->SetActive(true);
    RefreshProductView();
}

// One frame after binding; a new floor plays its unlock animation before its animal shows.
void FloorView::ShowAppearance(unsigned serial, bool isInit) {
    if (serial != serial_) return;
    if (isInit) {
        FinishAppearance(serial, isInit);
        return;
    }
    // Passes on the serial it was given rather than reading serial_ again, so a rebinding during
    // the wait still cancels the step.
    TimeDelayCtrl::Instance().AddDelay(kUnlockShowTime, [this, life = Life(), serial] {
        if (!life.expired()) FinishAppearance(serial, false);
    });
}

// Both paths end here, so ShowNewFloorView is sent for a floor that was already built as well as
// for a new one.
void FloorView::FinishAppearance(unsigned serial, bool isInit) {
    if (serial != serial_) return;
    if (!isInit) {
        if (animFloor) animFloor->enabled = false;
        ViewFind::SetActive(animalPoint, true);
    }
    Send::SendMsg(SendType::ShowNewFloorView);
    Refresh();
}

void FloorView::SetDropHighlight(bool on) { ViewFind::SetActive(dropGlow, on); }

void FloorView::ClearData() {
    // Makes the delayed steps of the old binding stale.
    ++serial_;
    SetDropHighlight(false);
    // The carried mark is on the model, so it has to come off before the pointer is dropped below.
    if (FloorInfo) FloorInfo->SetCarried(false);
    RecycleAnimal();
    floorUI->ClearData();
    for (ProductView* view : productUseList) {
        view->ClearData();
        productWaitList.push_back(view);
    }
    productUseList.clear();
    productDic.clear();
    while (!earnProxyList.empty()) {
        FxEarnProxy* proxy = earnProxyList.back();
        earnProxyList.pop_back();
        // The proxy is already off the list and loses its link to this view before its own
        // ClearData runs. HideEarn erases from the same list, so the loop takes from the back
        // instead of iterating.
        proxy->FloorView = nullptr;
        proxy->ClearData();
    }
    FloorInfo = nullptr;
    State = ItemState::None;
    if (!ItemGO) return;
    ItemGO->SetLocalPosition({0, 0, 0});
    ItemGO->SetActive(false);
}

void FloorView::Update(float dt) {
    for (ProductView* view : productUseList)
        if (view->State == ItemState::InUse) view->Update(dt);
}

void FloorView::Refresh() {
    floorUI->Refresh();
    RefreshAnimSpeed();
    ShowStepModel();
}

void FloorView::RefreshUI() { floorUI->Refresh(); }

// An open boost replaces the floor's conveyor multiplier with one fixed speed; the two are not
// combined. Needed again after each change of animal, since the speed is set on that model's
// animator.
void FloorView::RefreshAnimSpeed() {
    if (!FloorInfo || !animAnimal) return;
    animAnimal->speed =
        FactoryMgr::Instance().BoostOpen ? kBoostAnimSpeed : FloorInfo->ConveyorSpeedMul * kAnimSpeedMul;
    animAnimal->SetBool("Eating", FloorInfo->Level() < HIDE_ANIM_LEVEL);
}

// Does nothing for card 0 or while an animal is held. Card 3 asks the pool for the type's name
// followed by "_3"; if none comes back, the floor stays without an animal.
void FloorView::CreateAnimal() {
    if (!FloorInfo || FloorInfo->CardID() == 0 || animal) return;
    std::string name = std::string(EnumName(AnimalType)) + "_" + std::to_string(FloorInfo->CardID());
    if (GameObject* model = ObjectPool::Instance().Get("Modles", name, animalPoint, true)) SetAnimal(model);
}

// A pooled model may still have the place and scale of its last use, so both are reset. A model
// without an Animator stays visible, and the code that animates it checks for null.
void FloorView::SetAnimal(GameObject* model) {
    animal = model;
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale({1, 1, 1});
    animAnimal = model->GetComponentInChildren<engine::Animator>(true);
    if (!animAnimal) {
        engine::Log::Error("Animal Anim is null! " + std::string(EnumName(AnimalType)));
        return;
    }
    animAnimal->Rebind();
}

// Both pointers go together: the animator belongs to the returned model, and CreateAnimal needs
// `animal` null to fetch another.
void FloorView::RecycleAnimal() {
    if (animal) ObjectPool::Instance().Recycle(animal);
    animal = nullptr;
    animAnimal = nullptr;
}

// Stage 2 turns on index 2 alone; a stage past the end of the list turns them all off.
void FloorView::ShowStepModel() {
    if (!FloorInfo) return;
    int stage = ViewRules::StageIndex(FloorInfo->Level());
    for (std::size_t i = 0; i < stepModelList.size(); ++i)
        stepModelList[i]->SetActive(static_cast<int>(i) == stage);
}

// Brings the goods in line with the model: stale ones go first, then products without a view get
// one. Known products are skipped, so repeated calls add no duplicates and "Birth" fires once for
// each new product.
void FloorView::RefreshProductView() {
    if (!FloorInfo) return;
    DropStaleProducts();
    for (ProductInfo* product : FloorInfo->ProductInfoList()) {
        if (product->State == ItemState::None) continue;
        auto known =
            std::find_if(productDic.begin(), productDic.end(), [&](auto& e) { return e.first == product; });
        if (known != productDic.end()) continue;
        if (animAnimal) animAnimal->SetTrigger("Birth");
        ProductView* view = TakeProductView(product->ProductType);
        productUseList.push_back(view);
        productDic.emplace_back(product, view);
        view->SetData(product, startPoint, targetPoint);
    }
}

// Goods whose product left the floor without reaching the end (a rebuilt factory) go quietly.
void FloorView::DropStaleProducts() {
    // Walks backwards because ForgetProduct erases entry i, which shifts only entries already
    // checked. Three entries give i = 2, 1, 0; an empty list gives no pass.
    for (std::size_t i = productDic.size(); i-- > 0;)
        if (productDic[i].first->FloorInfo != FloorInfo || productDic[i].first->State == ItemState::None)
            ForgetProduct(i);
}

// Moves the view from use to waiting and drops its pair. Later indexes shift down by one, and
// iterators into productDic must not be used afterwards.
void FloorView::ForgetProduct(std::size_t index) {
    ProductView* view = productDic[index].second;
    view->Complete();
    std::erase(productUseList, view);
    productWaitList.push_back(view);
    productDic.erase(productDic.begin() + static_cast<std::ptrdiff_t>(index));
}

// The view that has waited longest goes out first, and a new one is made only when none waits.
// productViews_ owns them all, so the raw pointers in the other lists stay good as it grows.
ProductView* FloorView::TakeProductView(::ProductType type) {
    if (!productWaitList.empty()) {
        ProductView* view = productWaitList.front();
        productWaitList.erase(productWaitList.begin());
        return view;
    }
    productViews_.push_back(std::make_unique<ProductView>(this, type));
    return productViews_.back().get();
}

// The name joins product type and card, so goods follow the card the floor has at that moment.
GameObject* FloorView::GetProductGo(::ProductType type) {
    if (!FloorInfo) return nullptr;
    std::string name = std::string(EnumName(type)) + "_" + std::to_string(FloorInfo->CardID());
    return ObjectPool::Instance().Get("Product", name, productsTR);
}

void FloorView::ProductComplete(ProductInfo* productInfo) {
    auto it =
        std::find_if(productDic.begin(), productDic.end(), [&](auto& e) { return e.first == productInfo; });
    if (it == productDic.end()) return;
    ProductView* view = it->second;
    GameObject* object = view->ItemGO;
    // Object and position are read before ForgetProduct, which completes the view and frees it for
    // another product.
    engine::Vec3 pos = object ? object->Position() : engine::Vec3{};
    ForgetProduct(static_cast<std::size_t>(it - productDic.begin()));
    if (object) RecycleProduct(TemplateName(object->Name()), pos);
}

void FloorView::RecycleProduct(const std::string& name, engine::Vec3 pos) {
    float x = ItemGO ? ItemGO->Position().x : 0;
    // Points towards the middle: x = 3 gives -1, x = -3 gives 1, and a floor at 0 gets no sideways
    // direction.
    float dir = x > 0 ? -1.0f : (x < 0 ? 1.0f : 0.0f);
    factoryView->RecycleProduct(name, pos, dir);
}

// The label starts at the coin counter, or at the floor itself if there is none. The proxy
// component is added only if the pooled label lacks one.
void FloorView::ShowEarn(double gain) {
    GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount");
    if (!label) return;
    engine::Vec3 at =
        animEarn ? animEarn->gameObject()->Position() : (ItemGO ? ItemGO->Position() : engine::Vec3{});
    auto* proxy = label->GetComponent<FxEarnProxy>();
    if (!proxy) proxy = label->AddComponent<FxEarnProxy>();
    proxy->SetData(gain, this);
    float outward = ItemGO && ItemGO->Position().x < 0 ? -1.0f : 1.0f;
    // Placed before it joins the list, so earnProxyList still holds only the labels already up.
    EarnStack::Place(*proxy, earnProxyList, at, outward);
    earnProxyList.push_back(proxy);
}

void FloorView::HideEarn(FxEarnProxy* proxy) { std::erase(earnProxyList, proxy); }

// Starts a carry. The card id can be nonzero while the result is null, when the model could not be
// fetched; the floor is then not marked as carried.
GameObject* FloorView::SelectAnimal(int& selectCardID) {
    selectCardID = FloorInfo ? FloorInfo->CardID() : 0;
    GameObject* carried = selectCardID != 0 ? animal : nullptr;
    if (carried) FloorInfo->SetCarried(true);
    return carried;
}

// Ends a carry without a change: the animal returns to its point and the card stays.
void FloorView::ResetCard(int) {
    if (animal) animal->SetLocalPosition({0, 0, 0});
    if (FloorInfo) FloorInfo->SetCarried(false);
}

// The order matters: CreateAnimal builds the model's name from the new card and returns early
// while the old animal is held. Card 0 leaves the floor empty.
void FloorView::ChangeNewAnimal(int cardID, bool playFx) {
    if (!FloorInfo) return;
    FloorInfo->SetCarried(false);
    FloorInfo->SetCardID(cardID);
    RecycleAnimal();
    CreateAnimal();
    RefreshAnimSpeed();
    if (playFx) ViewFx::Play("Fx_merge", animalPoint, 1, {0, 1, 0});
}
