/*
 * Turns a game object at a constant rate read from its JSON. Awake adds a callback to the frame
 * loop that passes the clock's delta to Update, and OnDestroy takes it out again by the stored id.
 */
#include "view/RotateProxy.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"

void RotateProxy::Read(const nlohmann::json& j, engine::Resources&) { engine::ReadField(j, "speed", speed); }

void RotateProxy::Awake() {
    engine::Services& services = engine::Services::Get();
    if (!services.loop || !services.clock) return;
    engine::FrameClock* clock = services.clock;
    loopId_ = services.loop->Add(engine::FramePhase::Windows, [this, clock] { Update(clock->DeltaTime()); });
}

void RotateProxy::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    // The callback captured a bare `this`, so it must leave the loop before the component is gone.
    // An id of 0 means Awake added nothing.
    if (loopId_ && services.loop) services.loop->Remove(loopId_);
    loopId_ = 0;
}

void RotateProxy::Update(float dt) {
    engine::GameObject* go = gameObject();
    if (!go || !go->ActiveInHierarchy()) return;
    // At 90 degrees per second, 350 plus half a second gives 395, stored as 35; fmod keeps the
    // sign, so -370 becomes -10.
    engine::Vec3 e = go->LocalEulerAngles() + speed * dt;
    // Kept within a turn so that a long run does not lose precision.
    go->SetLocalEulerAngles({std::fmod(e.x, 360.0f), std::fmod(e.y, 360.0f), std::fmod(e.z, 360.0f)});
}
