/*
 * Builds the engine's services without a window and wires them together through one frame loop.
 * The constructor registers component types and the per-frame commit and cleanup, then publishes
 * pointers to its own members in Services. Callers then drive time by running frames. Destruction
 * frees the scene first, then saves the store, and only then empties Services.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/Services.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/uikit/UiKitComponents.h"

namespace engine {
namespace {

// On a whole second: the same script then steps through the same whole-second stamps.
std::int64_t MachineMillis() {
    using namespace std::chrono;
    // The cast drops the fraction: 12,345 ms becomes 12,000.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() * 1000;
}

std::unique_ptr<ISettingsStore> MakeStore(const std::string& path, const IWallClock& clock) {
    if (path.empty()) return std::make_unique<MemorySettingsStore>();
    return std::make_unique<SqliteSettingsStore>(path, &clock);
}

}  // namespace

// Members are built in the order the class declares them, whatever this list says; the clocks must
// precede the loop and store that refer to them.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : wallClock(options.startMillis ? options.startMillis : MachineMillis()),
      loop(clock, wallClock),
      logAttached_((Log::AddSink(&logRing), true)),
      store(MakeStore(options.savePath, wallClock)),
      resources(options.resources),
      templates(resources),
      pointer(loop),
      tweens(loop, clock),
      animations(loop, clock),
      physics(loop, clock),
      scene(std::make_unique<Scene>()),
      hitTester(*scene, device),
      events(loop, pointer, hitTester),
      adNetwork(loop, clock),
      frameSeconds_(options.frameSeconds) {
    UiKitComponents::Register(templates.Registry());
    PhysicsComponents::Register(templates.Registry());
    commitId_ = loop.Add(FramePhase::Commit, [this] { store->CommitFrame(); });
    cleanupId_ = loop.Add(FramePhase::Cleanup, [this] { scene->FlushDestroyed(); });
    // Registered after the store's commit, on its connection. Only beside a save we may write:
    // a read-only or newer save stays as it is.
    auto* saved = dynamic_cast<SqliteSettingsStore*>(store.get());
    // The cast gives null for the in-memory store, so such a run keeps its events in the recording
    // sink.
    if (saved && saved->IsPersistent())
        savedAnalytics = std::make_unique<SqliteAnalyticsSink>(saved, wallClock, &loop);
    Publish();
}

HeadlessPlatform::~HeadlessPlatform() {
    // Components may still reach the services while they are freed.
    scene.reset();
    // Saving after the scene is gone includes whatever components wrote to the store while being
    // freed.
    store->Save();
    Services::Get() = Services{};
    Log::RemoveSink(&logRing);
}

void HeadlessPlatform::Publish() {
    Services& s = Services::Get();
    s.clock = &clock;
    s.wallClock = &wallClock;
    s.loop = &loop;
    s.lifecycle = &lifecycle;
    s.device = &device;
    s.scene = scene.get();
    s.store = store.get();
    s.resources = &resources;
    s.templates = &templates;
    s.input = &pointer;
    s.events = &events;
    s.tweens = &tweens;
    s.animations = &animations;
    s.physics = &physics;
    s.clipboard = &clipboard;
    s.audio = &audio;
    s.haptics = &haptics;
    s.rating = &rating;
    s.logRing = &logRing;
    // The cast gives both branches a common pointer type, which the conditional needs.
    s.analytics = savedAnalytics ? static_cast<IAnalytics*>(savedAnalytics.get()) : &analytics;
}

void HeadlessPlatform::Advance(double seconds, double fps) {
    float step = fps > 0 ? static_cast<float>(1.0 / fps) : frameSeconds_;
    // Rounds to whole frames: 0.5 s at 60 fps runs 30, while 0.005 s gives 0.3 and runs none.
    long frames = std::lround(seconds / step);
    for (long i = 0; i < frames; ++i) loop.RunFrame(step);
}

// Empties the scene object instead of making a new one, so the hit tester's reference and the
// pointer in Services stay valid.
void HeadlessPlatform::ResetScene() {
    while (!scene->Roots().empty()) scene->DestroyImmediate(scene->Roots().back().get());
}

}  // namespace engine
