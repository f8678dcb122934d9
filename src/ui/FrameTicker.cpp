/*
 * Feeds a callback the frame's delta time through the frame loop. One registration exists at a
 * time, held in id_, where 0 means stopped.
 */
#include "ui/FrameTicker.h"

#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"

void FrameTicker::Start(Tick tick, bool unscaled) {
    // A second Start replaces the earlier tick instead of running both.
    Stop();
    engine::FrameLoop* loop = engine::Services::Get().loop;
    if (!loop) return;
    id_ = loop->Add(engine::FramePhase::Windows, [tick = std::move(tick), unscaled] {
        const engine::FrameClock* clock = engine::Services::Get().clock;
        if (clock) tick(unscaled ? clock->UnscaledDeltaTime() : clock->DeltaTime());
    });
}

void FrameTicker::Stop() {
    engine::FrameLoop* loop = engine::Services::Get().loop;
    if (loop && id_) loop->Remove(id_);
    id_ = 0;
}
