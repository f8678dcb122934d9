#pragma once

#include <functional>

class FloorInfo;

// The windows the factory scene opens. Windows that show a floor are opened by name through
// the interface port and then handed the floor by the handler the interface installs; without
// one they open empty.
class ViewWindows {
public:
    using FloorHandler = std::function<void(FloorInfo*)>;

    static void ShowNewFloor(FloorInfo* floor);
    static void ShowResetFloor(FloorInfo* floor);
    static void OpenNewWorld();
    static void CloseNewWorld();

    static void SetNewFloorHandler(FloorHandler handler) { newFloor_ = std::move(handler); }
    static void SetResetFloorHandler(FloorHandler handler) { resetFloor_ = std::move(handler); }

private:
    static inline FloorHandler newFloor_;
    static inline FloorHandler resetFloor_;
};
