#pragma once

#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class GameObject;
class RecyclingList;
class Text;
}  // namespace engine
class AchievementData;

// The achievements of the world, in a recycling list; a claim shows the completion panel.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ShowComplete(const AchievementData& data);
    void RefreshList();

    engine::RecyclingList* circularScroll = nullptr;
    engine::GameObject* completePanel = nullptr;
    engine::Text* txtTip = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Button* btnClose = nullptr;
    std::vector<AchievementData*> dataList;
    engine::TweenHandle scrollDelay;
};
