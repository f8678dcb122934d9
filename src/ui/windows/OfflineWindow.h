#pragma once

#include <memory>
#include <cstdint>
#include <string>

#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AdRestLabel;

// Welcome back: what the factories made on their own while the app was away (kept), and what
// an advert (twice the offer) or 50 diamonds (three times) add on top; closing keeps the first.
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
    std::shared_ptr<AdRestLabel> adRest;  // the advert button while its placement rests
    engine::Button* btnDiamond = nullptr;
    engine::Text* txtCost = nullptr;
    double reward = 0;

private:
    void SetText(const char* path, const std::string& text);
    void OnAD();
    void OnDiamond();
};
