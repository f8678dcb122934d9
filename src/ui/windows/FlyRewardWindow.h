#pragma once

#include <memory>
#include <vector>

#include "progression/boosts/FlyRewardType.h"
#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdRestLabel;

// The flying bonus's offer: free cash, ten minutes of auto-collect or five of boost, each
// for an advert.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    static constexpr float kGrowTime = 0.3f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OpenWindow(FlyRewardType type, double reward);
    void Refresh();

    engine::GameObject* panel = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnAutoCollect = nullptr;
    engine::Button* btnBoost = nullptr;
    engine::Button* btnClose = nullptr;
    std::vector<std::shared_ptr<AdRestLabel>> adRests;  // the advert buttons while "fly" rests
    FlyRewardType rewardType = FlyRewardType::Coin;
    double reward = 0;

private:
    void OnRewardClick();
    void Pay();
};
