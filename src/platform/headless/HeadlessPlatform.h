#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Device.h"
#include "platform/uikit/EventSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/store/ISettingsStore.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/tween/TweenRunner.h"
#include "platform/scene/AnimationRunner.h"
#include "platform/uikit/UiHitTester.h"
#include "platform/analytics/SqliteAnalyticsSink.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/MemoryClipboard.h"
#include "platform/headless/RecordingHaptics.h"
#include "platform/headless/RecordingRatingPrompt.h"
#include "platform/headless/ScriptedPointerInput.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedWallClock.h"

namespace engine {

struct HeadlessOptions {
    std::filesystem::path resources;  // content folder
    std::string savePath;             // empty: an in-memory store
    std::int64_t startMillis = 0;     // wall clock at start; 0 means the machine's clock
    float frameSeconds = 1.0f / 60;   // fixed step
};

// Every engine service without a window: fixed-step frames as fast as the CPU allows, a
// simulated wall clock, scripted pointer input, recorded audio. Fills Services on creation
// and empties it when destroyed.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Runs one fixed step, or frames of `frameSeconds` for `seconds` of real time.
    void Step() { loop.RunFrame(frameSeconds_); }
    void Advance(double seconds, double fps = 0);

    // Replaces the scene by an empty one (the console's restart); the store is kept.
    void ResetScene();

    FrameClock clock;
    SimulatedWallClock wallClock;
    FrameLoop loop;
    AppLifecycle lifecycle;
    Device device;
    RingLogSink logRing{2000};

private:
    // Attached before the store opens, so its errors reach the ring.
    bool logAttached_;

public:
    std::unique_ptr<ISettingsStore> store;
    Resources resources;
    TemplateLibrary templates;
    ScriptedPointerInput pointer;
    TweenRunner tweens;
    AnimationRunner animations;  // before the scene: its components enlist here
    BulletPhysics physics;
    RecordingAudio audio;
    RecordingHaptics haptics;
    RecordingRatingPrompt rating;
    MemoryClipboard clipboard;
    RecordingAnalytics analytics;                         // events of a run without a save file
    std::unique_ptr<SqliteAnalyticsSink> savedAnalytics;  // events kept in the save file
    std::unique_ptr<Scene> scene;
    UiHitTester hitTester;
    EventSystem events;
    SimulatedAdNetwork adNetwork;

private:
    void Publish();

    float frameSeconds_;
    int commitId_ = 0;
    int cleanupId_ = 0;
};

}  // namespace engine
