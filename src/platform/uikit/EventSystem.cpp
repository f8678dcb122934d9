#include "platform/uikit/EventSystem.h"

#include "platform/uikit/Button.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/core/FrameLoop.h"
#include "platform/input/IPointerInput.h"
#include "platform/uikit/UiHitTester.h"

namespace engine {
namespace {

GameObject* ReceiverOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->Parent())
        if (o->GetComponent<Button>() || o->GetComponent<EventTrigger>()) return o;
    return nullptr;
}

// A receiver that is gone or about to go gets nothing more.
GameObject* Alive(const Ref<GameObject>& ref) {
    GameObject* o = ref.get();
    return o && !o->IsDestroyPending() ? o : nullptr;
}

void Fire(GameObject* receiver, EventTriggerType type, Vec2 at) {
    if (!receiver) return;
    if (auto* trigger = receiver->GetComponent<EventTrigger>()) trigger->Fire(type, at);
}

}  // namespace

EventSystem::EventSystem(FrameLoop& loop, const IPointerInput& pointer, const UiHitTester& hitTester)
    : loop_(loop), pointer_(pointer), hitTester_(hitTester) {
    handlerId_ = loop_.Add(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() { loop_.Remove(handlerId_); }

void EventSystem::Process() {
    // A finger that is up and still has nothing to say: what it lay over is kept from the last
    // look, and the next press or move looks again.
    bool acting = pointer_.GetPointerDown() || pointer_.GetPointer() || pointer_.GetPointerUp();
    if (!acting && looked_ && pointer_.Position() == lookedAt_) return;
    looked_ = true;
    lookedAt_ = pointer_.Position();
    GameObject* hit = hitTester_.Raycast(lookedAt_);
    overUI_ = hit != nullptr;
    hit_ = hit;
    // Listeners below may destroy anything, the receiver included: hold it weakly.
    Ref<GameObject> receiver(ReceiverOf(hit));
    if (receiver.get() != hovered_.get()) Enter(receiver.get());
    if (pointer_.GetPointerDown()) Down(Alive(receiver));
    if (pointer_.GetPointerUp()) Up(receiver);
}

void EventSystem::Enter(GameObject* receiver) {
    hovered_ = receiver;
    Fire(receiver, EventTriggerType::PointerEnter, pointer_.Position());
}

void EventSystem::Down(GameObject* receiver) {
    pressed_ = receiver;
    Fire(receiver, EventTriggerType::PointerDown, pointer_.Position());
}

void EventSystem::Up(const Ref<GameObject>& receiver) {
    Ref<GameObject> pressed = pressed_;
    pressed_ = {};
    Fire(Alive(pressed), EventTriggerType::PointerUp, pointer_.Position());
    GameObject* target = Alive(pressed);
    if (target && target == Alive(receiver)) Click(*target);
}

void EventSystem::Click(GameObject& receiver) {
    Ref<Button> button(receiver.GetComponent<Button>());
    Ref<GameObject> self(&receiver);
    Fire(&receiver, EventTriggerType::PointerClick, pointer_.Position());
    // Click() itself refuses when the button or an alpha group above it is not interactable.
    if (!Alive(self) || !button) return;
    if (button->Interactable()) onButtonPress.Invoke();
    if (Button* b = button.get()) b->Click();
}

}  // namespace engine
