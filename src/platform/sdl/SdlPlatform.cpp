/*
 * Runs the game core under SDL, with a window or an offscreen surface to draw on. The constructor
 * creates the renderer, then what depends on it, then replaces the core's services and hooks
 * DrawFrame into the loop's Draw phase; if SDL or the renderer fails, it returns before publishing
 * anything. Run repeats Step, which measures time, handles events and runs one frame. The event
 * handlers steer this through flags: without focused_ no frames run, closed_ ends the loop, and
 * redraw_ forces the next frame to be painted.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDeviceFacts.h"

namespace engine {
namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a longer stall is not replayed on the belts
constexpr double kFrameCapSeconds = 1.0 / 60;

}  // namespace

SdlPlatform::SdlPlatform(HeadlessPlatform& core, const SdlOptions& options)
    : core_(core), last_(SDL_GetPerformanceCounter()) {
    // Video starts only for a window, so an offscreen run needs no display.
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.window ? SDL_INIT_VIDEO : 0);
    if (SDL_Init(systems) != 0) {
        Log::Error(std::string("SdlPlatform: SDL did not start: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    // SDL reads this hint when a texture is created, so it must be set before SceneRenderer makes
    // some.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!(options.window ? CreateWindow(options) : CreateOffscreen(options))) return;
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    haptics_ = std::make_unique<SdlHaptics>();
    rating_ = std::make_unique<SdlRatingPrompt>(window_, options.interactive);
    // SDL's clipboard needs a real window; offscreen keeps the in-memory one.
    if (window_) clipboard_ = std::make_unique<SdlClipboard>();
    if (options.audio) audio_ = SdlAudio::Open();
    SdlDeviceFacts::Fill(core_.device);
    // Sets view_ and the device's screen size before the first frame can use them.
    Resize();
    PublishServices();
    drawId_ = core_.loop.Add(FramePhase::Draw, [this] {
        // Offscreen, a frame is painted only when a screenshot waits for it.
        if (window_ || ScreenshotPending()) DrawFrame();
    });
}

SdlPlatform::~SdlPlatform() {
    // The callback captures this, so it has to leave the loop before anything it uses is
    // destroyed.
    if (drawId_) core_.loop.Remove(drawId_);
    Services& s = Services::Get();
    // The core's own services go back in before ours are freed, or the global pointers would
    // dangle.
    s.audio = &core_.audio;
    s.haptics = &core_.haptics;
    s.rating = &core_.rating;
    s.clipboard = &core_.clipboard;
    core_.device.SetPlatform("Headless");
    scene_.reset();
    audio_.reset();
    haptics_.reset();
    // The renderer goes after the scene that draws with it and before the surface or window it
    // paints into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

void SdlPlatform::PublishServices() {
    Services& s = Services::Get();
    // Without an audio output the service published by the core stays in place, as does its
    // clipboard when there is no window.
    if (audio_) s.audio = audio_.get();
    s.haptics = haptics_.get();
    s.rating = rating_.get();
    if (clipboard_) s.clipboard = clipboard_.get();
}

bool SdlPlatform::CreateWindow(const SdlOptions& o) {
    window_ = SDL_CreateWindow("Barnstack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("SdlPlatform: no window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 270, 480);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software rendering where no accelerated renderer with vsync can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("SdlPlatform: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    Log::Info(std::string("SdlPlatform: renderer ") + info.name);
#ifndef __EMSCRIPTEN__
    SetIcon();  // a page has the manifest's icons instead, and rasterising this one delays its start
#endif
    return true;
}

bool SdlPlatform::CreateOffscreen(const SdlOptions& o) {
    // The software renderer paints straight into surface_, which must therefore outlive it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) Log::Error(std::string("SdlPlatform: no offscreen renderer: ") + SDL_GetError());
    return renderer_ != nullptr;
}

void SdlPlatform::SetIcon() {
    std::filesystem::path icon = core_.resources.Root() / "Atlas/UI/app_icon.svg";
    SDL_Surface* s = IMG_Load(icon.string().c_str());
    if (!s) {
        Log::Warning("SdlPlatform: no window icon at " + icon.string());
        return;
    }
    SDL_SetWindowIcon(window_, s);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(s);
}

void SdlPlatform::Resize() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = Viewport::Fit(w, h);
    redraw_ = true;
    core_.device.SetScreenSize(static_cast<int>(std::lround(view_.screen.x)),
                               static_cast<int>(std::lround(view_.screen.y)));
}

const DrawList& SdlPlatform::LastFrame() const { return scene_->Shown(); }

void SdlPlatform::SetHiding(bool on) {
    if (scene_) scene_->SetHiding(on);
}

std::size_t SdlPlatform::AtlasBytes() const { return scene_ ? scene_->AtlasBytes() : 0; }
std::size_t SdlPlatform::TextBytes() const { return scene_ ? scene_->TextBytes() : 0; }

int SdlPlatform::TexturesCreated() const { return scene_ ? scene_->TexturesCreated() : 0; }

long long SdlPlatform::MissingGlyphs() const { return scene_ ? scene_->MissingGlyphs() : 0; }

void SdlPlatform::FontsArrived() {
    if (scene_) scene_->FontsArrived();
}

void SdlPlatform::Run(double seconds) {
    running_ = Ok();
    played_ = 0;
    last_ = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Zero or negative seconds run until closed. played_ adds up frame time, not real time: a
    // stall of 2 s counts as 0.1, so a timed run can take longer than asked.
    while (running_ && (seconds <= 0 || played_ < seconds)) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (!Step()) break;
        if (!focused_) {
            // With a null event SDL leaves what arrived in the queue for the next Step. The
            // timeout makes Step run about four times a second, so the wall clock keeps moving in
            // the background.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        double busy = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        // The cast drops the fraction: a frame busy for 4 ms waits 12 ms, not 12.67. The wait is
        // part of the elapsed time the next Step measures.
        if (busy < kFrameCapSeconds) SDL_Delay(static_cast<Uint32>((kFrameCapSeconds - busy) * 1000));
    }
}

bool SdlPlatform::Step() {
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    // A gap of 2.5 s with focus gives a frame of 0.1 and sends 2.4 to the wall clock; without
    // focus, all of it goes there.
    double frame = focused_ ? std::min(elapsed, kMaxFrameSeconds) : 0;
    // Time the frames do not carry (a stall, the time in the background) still passes on the
    // wall clock, and before the events: a focus gain reads the clock for the time away.
    PassWallTime(elapsed - frame);
    if (!PumpEvents()) return false;
    if (!focused_) {
        // Focus was lost in the events just handled, so the frame's share, held back above, goes
        // to the wall clock as well. If focus is gained there instead, the loop runs one frame of
        // zero length.
        PassWallTime(frame);
        return true;
    }
    core_.loop.RunFrame(static_cast<float>(frame));
    played_ += frame;
    return true;
}

void SdlPlatform::PassWallTime(double seconds) {
    // The clock moves in whole milliseconds and the rest is carried over, so short frames lose
    // nothing: 0.6 ms moves nothing, another 0.6 makes 1.2, which moves 1 and keeps 0.2.
    lostMillis_ += seconds * 1000;
    auto whole = static_cast<std::int64_t>(lostMillis_);
    if (whole <= 0) return;
    core_.wallClock.Move(whole);
    lostMillis_ -= static_cast<double>(whole);
}

bool SdlPlatform::PumpEvents() {
    SDL_Event e;
    while (!closed_ && SDL_PollEvent(&e)) Handle(e);
    return !closed_;
}

void SdlPlatform::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            core_.lifecycle.NotifyQuit();
            // PumpEvents polls no further once this is set, so events queued behind the quit are
            // not handled.
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetFocus(false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(true); break;
        case SDL_WINDOWEVENT: HandleWindow(e.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) core_.pointer.Press(ToDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) core_.pointer.Release(ToDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: core_.pointer.Move(ToDesign(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEWHEEL: core_.pointer.Scroll({e.wheel.preciseX, e.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && onBack_) onBack_();
            break;
        default: break;  // touches arrive as SDL's mouse events too
    }
}

void SdlPlatform::HandleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(); break;
        // The window's content may be gone, and DrawFrame would otherwise skip a frame equal to
        // the last.
        case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetFocus(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: SetFocus(true); break;
        default: break;
    }
}

void SdlPlatform::SetFocus(bool focus) {
    // One change can arrive as several events, such as minimized and hidden; the core is told
    // once.
    if (focus == focused_) return;
    focused_ = focus;
    redraw_ = true;
    core_.lifecycle.NotifyFocus(focus);
}

// Window points to output pixels (high-DPI screens have more pixels than points), then to
// design pixels.
Vec2 SdlPlatform::ToDesign(float x, float y) const {
    float k = 1;
    if (window_) {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // The ratio of the widths serves both axes: a window 540 points wide with 1080 output
        // pixels gives 2, so point 100 becomes pixel 200. max guards against dividing by zero.
        k = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    }
    return view_.ToDesign({x * k, y * k});
}

// A frame that would paint what is on screen already is not drawn: the window keeps showing
// it, and a still screen costs the model's step alone. A screenshot always draws (the back
// buffer holds nothing once presented).
void SdlPlatform::DrawFrame() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Recorded even when a redraw is certain, because Replay paints whatever the recording list
    // holds.
    bool changed = scene_->Record(*core_.scene, view_, w, h);
    if (!changed && !redraw_ && !ScreenshotPending()) return;
    redraw_ = false;
    scene_->Replay();
    if (ScreenshotPending()) lastShotOk_ = SaveScreenshot();
    SDL_RenderPresent(renderer_);
    ++presented_;
    // Shown() is already the frame just replayed, as Replay swaps the lists. An output of 100 by
    // 50 with Pixels() at 10000 gives 2; the cast to double keeps the product from overflowing an
    // int.
    coverage_ = w > 0 && h > 0 ? scene_->Shown().Pixels() / (static_cast<double>(w) * h) : 0;
}

bool SdlPlatform::Screenshot(std::filesystem::path file) {
    if (!Ok()) return false;
    RequestScreenshot(std::move(file));
    // Called directly rather than through the loop, so the file is written and lastShotOk_ is
    // current on return.
    DrawFrame();
    return lastShotOk_;
}

bool SdlPlatform::SaveScreenshot() {
    std::filesystem::path file = std::move(screenshot_);
    // A moved-from path has no specified value, so it is cleared explicitly. The request is used
    // up even if saving fails.
    screenshot_.clear();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pixels are read in the surface's own format, with its pitch because rows may be padded.
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed save below.
    if (ok && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = ok && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (ok) Log::Info("Screenshot: " + file.string());
    else Log::Error("Screenshot: cannot write " + file.string() + ": " + SDL_GetError());
    return ok;
}

}  // namespace engine
