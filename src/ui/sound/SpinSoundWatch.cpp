/*
 * Compares the wheel's slot and tween state with those of the last call to choose a sound. While
 * the tween is active a slot change ticks; the first call after it ends gives the result, once.
 */
#include "ui/sound/SpinSoundWatch.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "progression/boosts/SpinMgr.h"
#include "ui/windows/SpinWindow.h"
#include "ui/framework/WindowMgr.h"

std::string SpinSoundWatch::Update() {
    BaseWindow* open = nullptr;
    for (const std::string& name : WindowMgr::Instance().OpenList())
        if (name == "SpinWindow") open = WindowMgr::Instance().GetWindow(name);
    auto* wheel = dynamic_cast<SpinWindow*>(open);
    std::size_t slots = SpinMgr::Instance().infoList.size();
    if (!wheel || !wheel->spinParent || slots == 0) {
        // Losing the window in mid-spin drops the result sound.
        turning_ = false;
        return "";
    }
    // With 8 slots, 100 degrees gives 100 * 8 / 360 = 2.2, so slot 2.
    int slot = static_cast<int>(
        std::floor(wheel->spinParent->LocalEulerAngles().z * static_cast<float>(slots) / 360));
    bool moved = slot != slot_;
    slot_ = slot;
    if (wheel->tweener.IsActive()) {
        turning_ = true;
        return moved ? "spin_tick" : "";
    }
    if (!turning_) return "";
    turning_ = false;
    return "spin_result";
}
