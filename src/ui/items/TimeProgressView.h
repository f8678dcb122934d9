#pragma once

#include "progression/boosts/FlyRewardType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One running timer of the top panel: the time left of auto-collect or of the speed boost.
class TimeProgressView {
public:
    TimeProgressView(engine::GameObject* itemGO, FlyRewardType type);

    void Show(bool show);
    void Refresh();

    engine::GameObject* ItemGO = nullptr;
    FlyRewardType FLyType;
    bool IsShow = false;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTime = nullptr;
};
