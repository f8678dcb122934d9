#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {

class FrameLoop;
class IPointerInput;
class UiHitTester;

// Turns the pointer of each frame into interface events. In the Input phase of each frame in
// which the pointer is pressed, held, released or moved, it hit-tests the pointer (a pointer
// up and still keeps what it lay over) and delivers to the receiver under it, the hit element
// or its nearest parent that has a Button or an EventTrigger:
//  - pointer enter, when the receiver under the pointer changes;
//  - pointer down, when the pointer goes down;
//  - pointer up, to the receiver that got the down, wherever the pointer is released;
//  - click, when the release lands on the receiver that got the down: its trigger's click
//    listeners and its button's Click() (not when the button or an alpha group above it is
//    not interactable).
// Receivers are held weakly, so objects destroyed between frames, or by their own
// listeners, are simply skipped.
//
// Construct it after the pointer backend: both run in the Input phase in the order they
// were added, and the events must see this frame's pointer.
class EventSystem {
public:
    EventSystem(FrameLoop& loop, const IPointerInput& pointer, const UiHitTester& hitTester);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The pointer lay over an interface element at this frame's Input phase; world input
    // (camera, merge drag) leaves such presses to the interface.
    bool IsPointerOverUI() const { return overUI_; }
    // The element the pointer lay over at this frame's Input phase, or null.
    GameObject* HitObject() const { return hit_.get(); }
    // Forgets the press in progress: its release clicks nothing (a scroll area took the drag).
    void CancelPress() { pressed_ = {}; }

    // Runs one frame's hit test and events; the frame loop calls it.
    void Process();

    // A button took a click, before its own listeners run (the press sound listens here).
    CallbackList<> onButtonPress;

private:
    void Enter(GameObject* receiver);
    void Down(GameObject* receiver);
    void Up(const Ref<GameObject>& receiver);
    void Click(GameObject& receiver);

    FrameLoop& loop_;
    const IPointerInput& pointer_;
    const UiHitTester& hitTester_;
    int handlerId_ = 0;
    bool overUI_ = false;
    bool looked_ = false;  // the pointer was hit-tested once
    Vec2 lookedAt_{};
    Ref<GameObject> hit_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
