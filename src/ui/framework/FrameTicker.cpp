#include "ui/framework/FrameTicker.h"

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"

void FrameTicker::Start(Tick tick, bool unscaled) {
    Stop();
    engine::FrameLoop* loop = engine::Services::Get().loop;
    if (!loop) return;
    tick_ = std::move(tick);
    unscaled_ = unscaled;
    // Only `this` is held, so the loop keeps the callback without allocating (copies start
    // stopped, so no copy is ever called through it).
    id_ = loop->Add(engine::FramePhase::Windows, [this] {
        const engine::FrameClock* clock = engine::Services::Get().clock;
        if (clock && tick_) tick_(unscaled_ ? clock->UnscaledDeltaTime() : clock->DeltaTime());
    });
}

void FrameTicker::Stop() {
    engine::FrameLoop* loop = engine::Services::Get().loop;
    if (loop && id_) loop->Remove(id_);
    id_ = 0;
}
