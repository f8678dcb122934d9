#pragma once

#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
}

// The rate prompt: yes opens the store's rating, no closes.
class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
};
