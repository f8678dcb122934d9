#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/FrameTicker.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AdRestLabel;

// The spin wheel: an advert turns it three times round and onto the drawn slot, which pays.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
public:
    static constexpr float kSpinTime = 3;
    static constexpr float kSlotRadius = 270;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnDestroy() override { ticker_.Stop(); }

    void RefreshWheel();
    void StartSpin();
    // Turns the wheel onto the slot of the entry with row Index `index`, which pays when it stops.
    void SpinTo(int index);
    // The wheel's z angle that brings slot `slot` under the pointer.
    float SlotAngle(int slot) const;
    // The slot showing the entry with row Index `index`, or -1.
    static int SlotOf(int index);
    // The row Index of the entry whose slot is nearest the pointer (straight up), or 0.
    int UnderPointer() const;

    engine::GameObject* spinParent = nullptr;
    std::vector<engine::GameObject*> viewList;
    engine::TweenHandle tweener;
    engine::Button* btnSpin = nullptr;
    std::shared_ptr<AdRestLabel> adRest;  // the advert button while its placement rests
    engine::Button* btnClose = nullptr;

private:
    void Pay(int index);
    // Interface objects do not rotate their children, so the slots and the wheel's art ride
    // the wheel's angle here.
    void PlaceSlots();

    engine::GameObject* wheel_ = nullptr;  // the painted segments
    FrameTicker ticker_;
};
