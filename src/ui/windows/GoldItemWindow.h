#pragma once

#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class TipGiftInfo;

// A treasure chest gift: sell it for cash, or close it and let it go.
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

    void OpenWindow(TipGiftInfo* tip, int factoryID);
    void Refresh();
    void Sell();

    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnSell = nullptr;
    engine::Button* btnClose = nullptr;
    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0;
};
