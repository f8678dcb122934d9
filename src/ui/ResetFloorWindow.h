#pragma once

#include "ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class FloorInfo;

// Prestige of a floor: the next stage and its profit, for an advert.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(FloorInfo* floor);
    void Refresh();

    engine::Button* btnClose = nullptr;
    engine::Text* txtCurStage = nullptr;
    engine::Text* txtNextStage = nullptr;
    engine::Text* txtProfit = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnAD = nullptr;
    FloorInfo* floorInfo = nullptr;
};
