#pragma once

#include <cstdint>

#include "ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the factories earned while the app was away: an advert pays it twice, 50 diamonds
// three times, closing pays nothing.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr double diamondCost = 50;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Opens with the reward of `offlineTime` seconds away; nothing opens for no reward.
    void OpenWindow(std::int64_t offlineTime);
    void Collect(double mul);

    engine::Button* btnClose = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Button* btnDiamond = nullptr;
    engine::Text* txtCost = nullptr;
    double reward = 0;

private:
    void OnAD();
    void OnDiamond();
};
