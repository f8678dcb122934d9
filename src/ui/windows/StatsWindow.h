#pragma once

#include <vector>

#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/RowList.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Every statistic, over the whole game or for one world the player has reached; the arrows
// step through the worlds. Opened from the settings window.
class StatsWindow : public BaseWindowWrapper<StatsWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // 0 is the whole game, else a world's key.
    void ShowWorld(int world);
    void Step(int steps);
    // The whole game, then every world up to the current one.
    static std::vector<int> Choices();

    engine::Button* btnClose = nullptr;
    engine::Button* btnPrev = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Text* txtWorld = nullptr;
    RowList rows;
    int world = 0;

private:
    void SetRow(int index, const std::string& name, const std::string& value);
};
