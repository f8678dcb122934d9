#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlRatingPrompt.h"
#include "platform/sdl/Viewport.h"

namespace engine {

class DrawList;
class HeadlessPlatform;
class SceneRenderer;
class SdlAudio;

struct SdlOptions {
    bool window = true;  // false: draw into a memory surface (no display needed)
    int width = 540;     // window (or surface) size in screen points
    int height = 960;
    bool interactive = true;  // false for scripted runs: no native dialogs
    bool audio = true;
};

// The window backend. It runs over the headless core (scene, store, clocks, tweens, the
// queued pointer) and swaps in what a real device has: a window drawn by SDL's renderer,
// mouse and touch feeding the pointer, audio through SDL2_mixer, haptics, the rating box,
// device facts, a real-time frame loop with focus and quit. Screenshots are requests served
// after the frame is drawn, before it is shown.
class SdlPlatform {
public:
    SdlPlatform(HeadlessPlatform& core, const SdlOptions& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False when SDL could not give a window or renderer (logged); nothing else works then.
    bool Ok() const { return renderer_ != nullptr; }
    // Real-time play until the window closes or `seconds` of game time have run (0: no limit).
    void Run(double seconds = 0);
    // One turn of Run: events, then a frame while focused. The browser, which owns the loop,
    // calls it once per animation frame. False once the player closed the window.
    bool Step();
    // Reads SDL's queued events into the game; false once the player closed the window.
    // Runs by itself inside Run; a caller stepping frames calls it before each frame.
    bool PumpEvents();
    // Saves the next drawn frame as PNG.
    void RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    bool ScreenshotPending() const { return !screenshot_.empty(); }
    // Between frames: draws the scene now and saves it; false when the file was not written.
    bool Screenshot(std::filesystem::path file);
    // Escape or the back key; the app decides what closes.
    void OnBack(std::function<void()> handler) { onBack_ = std::move(handler); }

    int TexturesCreated() const;
    // Bytes of texture the sprites' atlas and the texts' cache hold.
    std::size_t AtlasBytes() const;
    std::size_t TextBytes() const;
    const Viewport& View() const { return view_; }
    // Draws the scene and presents it when it changed since the last present (the frame
    // loop's Draw phase calls this every frame).
    void DrawFrame();
    // Characters drawn since the start that no font has (each a box on screen).
    long long MissingGlyphs() const;
    // Font files were added after the start (the browser's CJK faces): texts are drawn again.
    void FontsArrived();
    // Frames presented since the start.
    long long Presented() const { return presented_; }
    // Pixels painted in the last presented frame over the output's pixels.
    double Coverage() const { return coverage_; }
    // The draw calls of the last presented frame, and the renderer they went to (benchmarks
    // replay them as the floor of what the frame can cost).
    const DrawList& LastFrame() const;
    // Off, frames draw what opaque calls hide as well (the benchmarks' baseline).
    void SetHiding(bool on);
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    bool CreateWindow(const SdlOptions& options);
    bool CreateOffscreen(const SdlOptions& options);
    void SetIcon();
    void Resize();
    void Handle(const SDL_Event& e);
    void HandleWindow(const SDL_WindowEvent& e);
    void SetFocus(bool focus);
    void PassWallTime(double seconds);
    Vec2 ToDesign(float windowX, float windowY) const;
    bool SaveScreenshot();
    void PublishServices();

    HeadlessPlatform& core_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlHaptics> haptics_;
    std::unique_ptr<SdlRatingPrompt> rating_;
    std::unique_ptr<SdlClipboard> clipboard_;
    Viewport view_;
    std::filesystem::path screenshot_;
    std::function<void()> onBack_;
    int drawId_ = 0;
    Uint64 last_ = 0;  // performance counter at the previous Step
    double played_ = 0;
    double lostMillis_ = 0;
    bool running_ = false;
    bool closed_ = false;  // the player closed the window: the quit path has run
    bool focused_ = true;
    bool lastShotOk_ = false;
    bool redraw_ = true;  // the window lost its picture (new, resized, exposed, back in front)
    long long presented_ = 0;
    double coverage_ = 0;
};

}  // namespace engine
