#pragma once

#include <string>

namespace engine {
class GameObject;
}
class AchievementData;
class AchievementWindow;

// One achievement row: what to do, its reward, progress and the claim button.
class AchievementView {
public:
    static void Bind(engine::GameObject& row, AchievementData& data, AchievementWindow* window);
    // "Reward: Chicken profit X2".
    static std::string RewardText(const AchievementData& data);
};
