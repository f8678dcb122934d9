#include "app/HeadlessDemo.h"

#include <cstdio>

#include "platform/FrameClock.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/StderrLogSink.h"
#include "platform/headless/SimulatedWallClock.h"

int RunHeadlessDemo(int, char**) {
    engine::StderrLogSink sink;
    engine::Log::AddSink(&sink);
    engine::FrameClock clock;
    engine::SimulatedWallClock wall(0);
    engine::FrameLoop loop(clock, wall);
    loop.Add(engine::FramePhase::Launch, [] {});
    for (int i = 0; i < 120; ++i) loop.RunFrame(1.0f / 60);
    std::printf("Barnstack headless demo: ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(clock.FrameCount()), clock.Time());
    engine::Log::RemoveSink(&sink);
    return 0;
}
