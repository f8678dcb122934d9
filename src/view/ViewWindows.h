#pragma once

#include <functional>
#include <optional>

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
    // A target in pixels from the screen's centre; none for the main screen's collect button.
    using GuideTapHandler = std::function<void(std::optional<engine::Vec3> target)>;
    using YardHandler = std::function<void(bool inView)>;

    static void ShowNewFloor(FloorInfo* floor);
    static void ShowResetFloor(FloorInfo* floor);
    static void OpenNewWorld();
    static void CloseNewWorld();
    // The tutorial's hand from start to target; nothing without a guide window.
    static void ShowGuide(engine::Vec3 start, engine::Vec3 target, bool canClose);
    // The tutorial's hand tapping a button; nothing without a guide window.
    static void ShowGuideTap(std::optional<engine::Vec3> target);
    static void ShowYard(bool inView);

    static void SetNewFloorHandler(FloorHandler handler) { newFloor_ = std::move(handler); }
    static void SetResetFloorHandler(FloorHandler handler) { resetFloor_ = std::move(handler); }
    static void SetGuideHandler(GuideHandler handler) { guide_ = std::move(handler); }
    static void SetGuideTapHandler(GuideTapHandler handler) { guideTap_ = std::move(handler); }
    static void SetYardHandler(YardHandler handler) { yard_ = std::move(handler); }

private:
    static inline FloorHandler newFloor_;
    static inline FloorHandler resetFloor_;
    static inline GuideHandler guide_;
    static inline GuideTapHandler guideTap_;
    static inline YardHandler yard_;
};
