#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "economy/EconomyTypes.h"
#include "platform/core/Vec3.h"
#include "refdata/tables/EconomyEnums.h"

class FactoryView;
class FloorInfo;
class FloorUI;
class FxEarnProxy;
class ProductInfo;
class ProductView;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// One built floor in the scene: its animal, its belt stage, the goods on its belt, its earn
// labels and its in-world panel.
class FloorView {
public:
    static constexpr int HIDE_ANIM_LEVEL = 15;
    static constexpr float kUnlockShowTime = 1.25f;

    FloorView(engine::GameObject* floor, ::FactoryType type, FactoryView* owner);
    virtual ~FloorView();
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    void SetData(::FloorInfo* floorInfo, float heigh, bool isInit);
    void ClearData();
    void Update(float dt);
    virtual void Refresh();
    void RefreshUI();
    void RefreshAnimSpeed();
    void CreateAnimal();
    void SetAnimal(engine::GameObject* model);
    void ShowStepModel();
    void RefreshProductView();
    engine::GameObject* GetProductGo(::ProductType type);
    void ProductComplete(ProductInfo* productInfo);
    void ShowEarn(double gain);
    void HideEarn(FxEarnProxy* proxy);
    void RecycleProduct(const std::string& name, engine::Vec3 pos);

    // The merge drag's hooks.
    engine::GameObject* SelectAnimal(int& selectCardID);
    void ResetCard(int cardID);
    void ChangeNewAnimal(int cardID, bool playFx);
    // Lights the floor while a carried animal hangs over it.
    void SetDropHighlight(bool on);

    // The animator speed with the boost on, and the factor of the conveyor speed without it.
    static constexpr float kBoostAnimSpeed = 3.6f;
    static constexpr float kAnimSpeedMul = 1.2f;

    engine::GameObject* ItemGO = nullptr;
    ::FactoryType AnimalType;
    ::FloorInfo* FloorInfo = nullptr;
    ItemState State = ItemState::None;
    std::unique_ptr<FloorUI> floorUI;
    engine::GameObject* startPoint = nullptr;
    engine::GameObject* targetPoint = nullptr;
    engine::GameObject* animalPoint = nullptr;
    engine::GameObject* dropGlow = nullptr;
    engine::GameObject* productsTR = nullptr;
    engine::GameObject* animal = nullptr;
    engine::Animator* animAnimal = nullptr;
    engine::Animator* animEarn = nullptr;
    engine::Animator* animFloor = nullptr;
    ::FactoryType animalType;
    engine::Vec3 addHeigh{0, 0.6f, 1.75f};
    std::vector<engine::GameObject*> stepModelList;
    std::vector<FxEarnProxy*> earnProxyList;
    // Goods in use by product; a flat list, as a floor carries only a few at a time.
    std::vector<std::pair<ProductInfo*, ProductView*>> productDic;
    std::vector<ProductView*> productUseList;
    std::vector<ProductView*> productWaitList;
    FactoryView* factoryView;

private:
    void ShowAppearance(unsigned serial, bool isInit);
    void FinishAppearance(unsigned serial, bool isInit);
    ProductView* TakeProductView(::ProductType type);
    void ForgetProduct(std::size_t index);
    void DropStaleProducts();
    void RecycleAnimal();

    // The delayed refreshes hold this weakly: a factory put away takes its floor views along.
    std::weak_ptr<void> Life() const { return life_; }

    std::vector<std::unique_ptr<ProductView>> productViews_;  // owns every product view made
    unsigned serial_ = 0;  // a delayed refresh of an earlier binding does nothing
    std::shared_ptr<void> life_ = std::make_shared<char>();
};
