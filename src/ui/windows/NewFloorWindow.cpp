/*
 * Presents something newly gained with its model: either a floor, through SetData, or an animal
 * card, through SetAnimalID, which also opens the window. Both pick the model by name with
 * ShowModel, which reuses one already made or has MakeModel fetch it. Whether floorInfo is null
 * tells the two cases apart when OnPreOpen chooses the texts and when OnOK decides on an advert.
 * OnOK then resets this state, closes the window and sends off any reward.
 */
#include "ui/windows/NewFloorWindow.h"

#include "ads/AdManager.h"
#include "economy/FloorInfo.h"
#include "frame/core/EnumNames.h"
#include "frame/present/ObjectPool.h"
#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/scene/Animator.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"
#include "ui/framework/UiEffects.h"

void NewFloorWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    animalModelParent = go->Find("Root/Model");
    btnOK = Util::GetChildControl<engine::Button>(go, "Root/btnOK");
    txtReward = Util::GetChildControl<engine::Text>(go, "Root/txtReward");
    txtName = Util::GetChildControl<engine::Text>(go, "Root/txtName");
    txtDesc = Util::GetChildControl<engine::Text>(go, "Root/txtDesc");
}

void NewFloorWindow::SetData(FloorInfo* floor) {
    // Cleared ahead of the null check, so an amount left by an animal card can't be shown or sent
    // for a floor.
    reward = 0;
    if (!floor) {
        engine::Log::Error("FloorInfo is null!");
        return;
    }
    floorInfo = floor;
    curAnimalID = 0;
    FloorID = floor->GetFloorID();
    const RefFloor* row = floor->RefFloor;
    if (row)
        ShowModel(std::string(EnumName(row->FactoryType)) + "_" + std::to_string(floor->GetProductID()),
                  row->TipModel);
    // Run by hand because this method doesn't open the window itself, yet the texts must match the
    // new floor.
    OnPreOpen();
}

void NewFloorWindow::SetAnimalID(FactoryType type, int animalID, int rewardCount) {
    factoryType = type;
    // Must be null for an animal card, or OnPreOpen would hide its name and description.
    floorInfo = nullptr;
    curAnimalID = animalID;
    reward = rewardCount;
    // The model is chosen before the window opens, so that OnOpen finds it in anim.
    ShowModel(std::string(EnumName(type)) + "_" + std::to_string(animalID), static_cast<int>(type));
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
}

// Each model is made once, from the pool, and shown again when its card comes back.
void NewFloorWindow::ShowModel(const std::string& name, int anchor) {
    modelName = name;
    anim = nullptr;
    if (!animalModelParent) return;
    engine::GameObject* shown = nullptr;
    for (engine::GameObject* model : chickenList) {
        // Instances are matched with the suffix on their name, so Cow_3 finds Cow_3(Clone); the
        // models that don't match are hidden in the same pass.
        bool match = model->Name() == name + "(Clone)";
        model->SetActive(match);
        if (match) shown = model;
    }
    if (!shown) shown = MakeModel(name, anchor);
    anim = shown;
}

engine::GameObject* NewFloorWindow::MakeModel(const std::string& name, int anchor) {
    engine::GameObject* model = ObjectPool::Instance().Get("Modles", name, animalModelParent);
    // With no model from the pool, anim stays null and OnOpen skips the animation.
    if (!model) return nullptr;
    // The anchor number names the child that gives place and rotation, so 2 looks for Model_2;
    // without such a child the model sits at the parent's origin, unrotated.
    engine::GameObject* spot = animalModelParent->Find("Model_" + std::to_string(anchor));
    model->SetLocalPosition(spot ? spot->LocalPosition() : engine::Vec3{});
    model->SetLocalEulerAngles(spot ? spot->LocalEulerAngles() : engine::Vec3{});
    model->SetLocalScale(engine::Vec3::One());
    SetLayerDeep(model, engine::LayerMask::NameToLayer("UI"));
    model->SetActive(true);
    // Remembered so that ShowModel can hide it or show it again instead of fetching another.
    chickenList.push_back(model);
    return model;
}

void NewFloorWindow::SetLayerDeep(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    // Setting an object's layer doesn't change its children, so the whole tree is walked.
    for (engine::GameObject* child : go->Children()) SetLayerDeep(child, layer);
}

void NewFloorWindow::OnPreOpen() {
    // A new card says which it is and what it makes; a new floor shows its model alone.
    bool animal = !floorInfo && curAnimalID > 0;
    // Both texts are switched on or off each time, so a floor shown after an animal card doesn't
    // keep the card's wording.
    for (engine::Text* t : {txtName, txtDesc})
        if (t) t->gameObject()->SetActive(animal);
    if (animal && txtName) txtName->text = RefLanguage::GetValueParam(NameKey(factoryType), {curAnimalID});
    if (animal && txtDesc) txtDesc->text = RefLanguage::GetValueParam(MakesKey(factoryType), {curAnimalID});
    if (!txtReward) return;
    txtReward->gameObject()->SetActive(reward > 0);
    if (reward > 0) txtReward->text = std::to_string(reward);
}

const char* NewFloorWindow::NameKey(FactoryType type) {
    switch (type) {
        case FactoryType::Cow: return "Level {0} cow";
        case FactoryType::Sheep: return "Level {0} sheep";
        default: return "Level {0} hen";
    }
}

const char* NewFloorWindow::MakesKey(FactoryType type) {
    switch (type) {
        case FactoryType::Cow: return "Gives level {0} milk";
        case FactoryType::Sheep: return "Grows level {0} wool";
        default: return "Lays level {0} eggs";
    }
}

void NewFloorWindow::OnOpen() {
    if (auto* a = anim ? anim->GetComponentInChildren<engine::Animator>(true) : nullptr)
        a->SetBool("IsIdle", true);
}

void NewFloorWindow::InitMsg() {
    if (btnOK) btnOK->AddListener([this] { OnOK(); }, this);
}

void NewFloorWindow::ClearMsg() {
    if (btnOK) btnOK->RemoveListeners(this);
}

void NewFloorWindow::OnOK() {
    // Decided before the fields below are reset. Floor 1 shows no advert, floor 2 and up show one
    // unless IsAdUnlock is set, and an animal card shows one from id 1 up.
    bool advert = floorInfo ? FloorID >= 2 && !floorInfo->IsAdUnlock : curAnimalID >= 1;
    if (advert) AdManager::Instance().ShowInterstitialAD();
    floorInfo = nullptr;
    curAnimalID = 0;
    FloorID = 0;
    CloseWindow();
    // The reward outlives the reset above because it is still needed here; it goes to 0 once sent,
    // so another press can't send it twice.
    if (reward > 0) {
        engine::Vec2 at = UiEffects::CenterOf(gameObject());
        Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, engine::Vec3{at.x, at.y, 0}, reward);
        reward = 0;
    }
}
