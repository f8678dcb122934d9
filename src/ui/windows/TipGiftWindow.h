#pragma once

#include <memory>
#include "platform/tween/TweenHandle.h"
#include "ui/framework/TipInfoWindow.h"

class TipGiftInfo;

class AdRestLabel;

// A random cash gift: collect it as it is (the button shows after 2 s) or ten times over
// for an advert.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr float kOkDelay = 2;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;
    void Refresh() override;
    void OnOKClick() override;

    void OpenWindow(TipInfo* tip);
    void CollectReward(int mul);

    TipGiftInfo* tipGiftInfo = nullptr;
    engine::Image* imgRewardIcon = nullptr;
    engine::Image* imgCountIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtRewardCount = nullptr;
    int factoryID = 0;
    double reward = 0;
    int adMul = 10;
    engine::Button* btnAD = nullptr;
    std::shared_ptr<AdRestLabel> adRest;  // the advert button while its placement rests
    engine::Image* imgAD = nullptr;
    engine::Text* txtAdMul = nullptr;
    engine::Text* txtADReward = nullptr;
    engine::TweenHandle coDelay;
};
