#pragma once

#include <vector>

class FloorInfo;
class FloorView;
class ToolMgr;

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleBurst;
class Text;
}  // namespace engine

// The in-world panel of a built floor: level, income, upgrade cost, stage progress, stars,
// prestige medal, and the upgrade or reset button.
class FloorUI {
public:
    // A built floor without an animal earns nothing: the panel says what it needs instead.
    static constexpr const char* EMPTY_FLOOR_TEXT = "place an animal";

    // `root` is the floor's "road/productLineUI"; a missing child is simply left out.
    explicit FloorUI(engine::GameObject* root);
    FloorUI(const FloorUI&) = delete;
    FloorUI& operator=(const FloorUI&) = delete;

    void SetData(FloorView* view);
    void Refresh();
    void SetStar();
    void RefreshIncome(const ToolMgr& tool);
    void ClearData();
    void OnUpgrade();
    void OnReset();

    FloorView* floorView = nullptr;
    FloorInfo* floorInfo = nullptr;
    engine::GameObject* ItemGO = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Text* txtCost = nullptr;
    engine::ParticleBurst* psCoin = nullptr;
    engine::GameObject* fillBG = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* imgMedal = nullptr;
    engine::Text* txtIncome = nullptr;
    int incomeFontSize = 0;  // the template's size for the /s figure
    engine::GameObject* startsTR = nullptr;
    std::vector<engine::GameObject*> starList;
    engine::Button* btnReset = nullptr;

private:
    void RefreshButtons(int level, int prestige);
    void RefreshMedal(int prestige);
};
