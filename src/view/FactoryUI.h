#pragma once

#include <memory>

#include "ui/framework/AdRestLabel.h"

class FactoryInfo;
class FactoryView;
class FloorInfo;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The in-world unlock panel of the factory's next floor: the cost button, or the timed
// unlock with its countdown and the advert and diamond skips.
class FactoryUI {
public:
    // `root` is the factory's "FactoryUI"; a missing child is simply left out.
    explicit FactoryUI(engine::GameObject* root);
    FactoryUI(const FactoryUI&) = delete;
    FactoryUI& operator=(const FactoryUI&) = delete;

    void SetData(FactoryView* view);
    void RefreshUI();
    void RefreshUnlock();
    void ClearData();
    void OnUnlock();
    void OnSkipAD();
    void OnSkipDiamond();

    FactoryView* factoryView = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Button* btnUnlock = nullptr;
    engine::GameObject* TimeLock = nullptr;
    engine::GameObject* BuildingPermit = nullptr;
    engine::Text* txtBuildingCost = nullptr;
    engine::Button* btnBuilding = nullptr;
    engine::GameObject* BuildingPermitPending = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtSkipCost = nullptr;
    engine::Button* btnAD = nullptr;
    std::unique_ptr<AdRestLabel> adRest;  // the advert skip while its placement rests
    engine::Button* btnSkip = nullptr;

private:
    bool CanRefresh();
    void PlaceAtFloor();
    // Each price button of the panel shows whether the player can pay it now.
    void ShowPrices();
    void Listen(engine::Button* button, void (FactoryUI::*action)());
};
