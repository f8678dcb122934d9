/*
 * Declares the mission slot, which points to its scene objects, mission and window without
 * deleting them.
 */
#pragma once

#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MissionInfo;
class MissionWindow;

// One mission slot: its text, progress and diamond reward; a completed one slides out and
// its replacement slides in.
class MissionView {
public:
    // Distance of a row from its place when out of view: it enters from -750 and leaves to +750.
    static constexpr float offsetBgX = 750;
    static constexpr float kSlideTime = 0.5f;

    MissionView(engine::GameObject* itemGO, MissionWindow* window);
    ~MissionView();
    // The button listener and the tween callback hold this object's address, which a copy would
    // not share.
    MissionView(const MissionView&) = delete;
    MissionView& operator=(const MissionView&) = delete;

    void SetData(MissionInfo* info);
    void Refresh();
    void OnComplete();
    void SlideOut();

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* bg = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::GameObject* imgBtnLock = nullptr;
    engine::Button* btnComplete = nullptr;
    MissionInfo* missionInfo = nullptr;
    engine::TweenHandle tweener;
    // Set before SetData to make the next mission slide in; SetData clears it as the slide starts.
    bool refreshX = false;

private:
    MissionWindow* window_ = nullptr;
};
