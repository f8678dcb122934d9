#pragma once

#include <memory>
#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class FloorInfo;

class AdRestLabel;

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
    std::shared_ptr<AdRestLabel> adRest;  // the advert button while its placement rests
    FloorInfo* floorInfo = nullptr;
};
