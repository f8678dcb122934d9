#pragma once

namespace engine {

class FrameClock;
class IWallClock;
class FrameLoop;
class AppLifecycle;
class Device;
class Scene;
class ISettingsStore;
class Resources;
class TemplateLibrary;
class IPointerInput;
class EventSystem;
class TweenRunner;
class IAudio;
class IHaptics;
class IRatingPrompt;
class RingLogSink;
class IAnalytics;
class AnimationRunner;
class IPhysics;
class IClipboard;

// The one place where the chosen backends meet. The game reads them from here; a backend
// (headless or window) fills every field before the game starts.
struct Services {
    FrameClock* clock = nullptr;
    IWallClock* wallClock = nullptr;
    FrameLoop* loop = nullptr;
    AppLifecycle* lifecycle = nullptr;
    Device* device = nullptr;
    Scene* scene = nullptr;
    ISettingsStore* store = nullptr;
    Resources* resources = nullptr;
    TemplateLibrary* templates = nullptr;
    IPointerInput* input = nullptr;
    EventSystem* events = nullptr;
    TweenRunner* tweens = nullptr;
    IAudio* audio = nullptr;
    IHaptics* haptics = nullptr;
    IRatingPrompt* rating = nullptr;
    RingLogSink* logRing = nullptr;
    IAnalytics* analytics = nullptr;
    AnimationRunner* animations = nullptr;
    IPhysics* physics = nullptr;
    IClipboard* clipboard = nullptr;

    static Services& Get();
};

}  // namespace engine
