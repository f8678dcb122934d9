#pragma once

#include <functional>

#include "platform/core/Vec3.h"

class FloorInfo;

// The windows the factory scene opens. Windows that show a floor are opened by name through
// the interface port and then handed the floor by the handler the interface installs; without
// one they open empty. The camera also tells the main screen here whether the spawn yard is in
// view.
class ViewWindows {
public:
    using FloorHandler = std::function<void(FloorInfo*)>;
    // Start and target in pixels from the screen's centre.
    using GuideHandler = std::function<void(engine::Vec3 start, engine::Vec3 target, bool canClose)>;
    using YardHandler = std::function<void(bool inView)>;

    static void ShowNewFloor(FloorInfo* floor);
    static void ShowResetFloor(FloorInfo* floor);
    static void OpenNewWorld();
    static void CloseNewWorld();
    // The tutorial's hand from start to target; nothing without a guide window.
    static void ShowGuide(engine::Vec3 start, engine::Vec3 target, bool canClose);
    static void ShowYard(bool inView);

    static void SetNewFloorHandler(FloorHandler handler) { newFloor_ = std::move(handler); }
    static void SetResetFloorHandler(FloorHandler handler) { resetFloor_ = std::move(handler); }
    static void SetGuideHandler(GuideHandler handler) { guide_ = std::move(handler); }
    static void SetYardHandler(YardHandler handler) { yard_ = std::move(handler); }

private:
    static inline FloorHandler newFloor_;
    static inline FloorHandler resetFloor_;
    static inline GuideHandler guide_;
    static inline YardHandler yard_;
};
