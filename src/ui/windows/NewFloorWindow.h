#pragma once

#include <string>
#include <vector>

#include "economy/INewAnimalPort.h"
#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class FloorInfo;

// A floor was unlocked or a new animal card found: its model, a diamond reward for a new
// card, and an interstitial advert on OK (not for the first floor, nor for one an advert
// unlocked).
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(FloorInfo* floor);
    void SetAnimalID(FactoryType type, int animalID, int rewardCount);
    void ShowModel(const std::string& modelName, int anchor);
    void OnOK();

    engine::GameObject* animalModelParent = nullptr;
    engine::Button* btnOK = nullptr;
    engine::GameObject* anim = nullptr;
    std::vector<engine::GameObject*> chickenList;
    FloorInfo* floorInfo = nullptr;
    int FloorID = 0;
    engine::Text* txtReward = nullptr;
    engine::Text* txtName = nullptr;  // a new card's name with its level, and what it makes
    engine::Text* txtDesc = nullptr;
    FactoryType factoryType = FactoryType::Chicken;
    int curAnimalID = 0;
    int reward = 0;
    // The model shown last ("Chicken_1"), for tests and the console.
    std::string modelName;

private:
    static const char* NameKey(FactoryType type);
    static const char* MakesKey(FactoryType type);
    engine::GameObject* MakeModel(const std::string& name, int anchor);
    static void SetLayerDeep(engine::GameObject* go, int layer);
};
