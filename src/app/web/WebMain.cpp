// The browser's entry point. The browser owns the loop: each animation frame runs one step of
// the window backend, then copies a changed save to IndexedDB. The page's script (pre.js)
// calls in here once the save folder is loaded, and when the page is hidden or left.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "app/web/BrowserSave.h"
#include "app/web/ConsoleLogSink.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/present/SoundMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/ShownText.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// The game's log in the browser's console, from the first line.
struct BrowserLog {
    BrowserLog() { engine::Log::AddSink(&sink); }
    ~BrowserLog() { engine::Log::RemoveSink(&sink); }
    ConsoleLogSink sink;
};

struct WebGame {
    explicit WebGame(const AppOptions& options) : host(options) {}
    BrowserLog log;
    GameHost host;
    Console console;
    BrowserSave save;
};

std::unique_ptr<WebGame> game;

AppOptions Options() {
    AppOptions o;
    o.savePath = BrowserSave::kFile;
    o.resources = "/resources";
    return o;
}

// Main-thread time of the latest frames (a step and the save's copy), for the page's figures.
std::array<double, 240> frameMillis{};
std::size_t frameCount = 0;

// The music is most of the download: the page fetches it once the main screen is up, so the
// first load waits for nothing else.
void FetchLaterOnceMain() {
    static bool asked = false;
    if (asked || !GameStateMgr::Exists() || GameStateMgr::Instance().curState != GameState::Main) return;
    asked = true;
    EM_ASM({ Module.barnstackFetchLater(); });
}

// The Chinese and Japanese faces come only for a language that needs them, asked for as soon
// as the game shows it (the device's or the saved language at the start, or a change in the
// settings); the page ignores languages without faces of their own.
void FetchFacesForLanguage() {
    static std::string asked;
    const std::string& code = engine::ShownText::LanguageCode();
    if (code == asked) return;
    asked = code;
    EM_ASM({ Module.barnstackFetchFaces(UTF8ToString($0)); }, code.c_str());
}

void Frame() {
    double start = emscripten_get_now();
    if (!game->host.Window()->Step()) {
        emscripten_cancel_main_loop();
        return;
    }
    FetchFacesForLanguage();
    FetchLaterOnceMain();
    game->save.SyncIfChanged();
    frameMillis[frameCount++ % frameMillis.size()] = emscripten_get_now() - start;
}

void Fail(const std::string& message) {
    EM_ASM({ Module.barnstackFail(UTF8ToString($0)); }, message.c_str());
}

}  // namespace

extern "C" {

// The save folder is loaded; `width` × `height` is the page in CSS pixels.
EMSCRIPTEN_KEEPALIVE void barnstack_start(int width, int height) {
    if (game) return;
    game = std::make_unique<WebGame>(Options());
    engine::SdlOptions sdl;
    sdl.width = width;
    sdl.height = height;
    if (!game->host.OpenWindow(sdl)) {
        Fail("This browser could not give the game a drawing surface.");
        return;
    }
    RegisterAllCommands(game->console, game->host);
    game->host.Boot();
    FetchFacesForLanguage();
    EM_ASM({ Module.barnstackStarted(); });
    emscripten_set_main_loop(Frame, 0, false);
}

// The page is hidden or left: SDL has queued the focus loss, which commits the save; the
// files then go to IndexedDB at once, since no further frame may come.
EMSCRIPTEN_KEEPALIVE void barnstack_leaving() {
    if (!game || !game->host.Window()) return;
    game->host.Window()->PumpEvents();
    game->save.SyncNow();
}

// The page is about to reload into a new version: the game saves as on quitting, and the
// files go to IndexedDB at once.
EMSCRIPTEN_KEEPALIVE void barnstack_quit() {
    if (!game || !game->host.Window()) return;
    game->host.Platform().lifecycle.NotifyQuit();
    game->save.SyncNow();
}

// A resource the page fetches after start (`name` as "Sound/music_farm"): missing until then
// without a fault.
EMSCRIPTEN_KEEPALIVE void barnstack_expect_later(const char* name) {
    if (engine::Resources* resources = engine::Services::Get().resources) resources->ExpectLater(name);
}

// Its file is in place: a piece of music the game is waiting for starts.
EMSCRIPTEN_KEEPALIVE void barnstack_arrived(const char* name) {
    if (engine::Resources* resources = engine::Services::Get().resources) resources->Arrived(name);
    if (SoundMgr::Exists()) SoundMgr::Instance().MusicArrived();
}

// The faces of a language are in place: its texts are drawn again with them.
EMSCRIPTEN_KEEPALIVE void barnstack_fonts_arrived() {
    if (game && game->host.Window()) game->host.Window()->FontsArrived();
}

// The debug console, for the page's tests: one command line, its output lines.
EMSCRIPTEN_KEEPALIVE const char* barnstack_console(const char* line) {
    static std::string out;
    out.clear();
    if (!game) return "error: the game has not started";
    for (const std::string& l : game->console.Execute(line)) out += (out.empty() ? "" : "\n") + l;
    return out.c_str();
}

// Where on the page (CSS pixels) a finger touches for a place of `get point`, for the tests'
// real touches; empty when there is no such place.
EMSCRIPTEN_KEEPALIVE const char* barnstack_page_point(const char* place) {
    static std::string out;
    out.clear();
    engine::SdlPlatform* window = game ? game->host.Window() : nullptr;
    std::optional<std::string> design =
        window ? game->console.Get(std::string("point.") + place) : std::nullopt;
    if (!design) return "";
    float x = 0;
    float y = 0;
    if (std::sscanf(design->c_str(), "%f,%f", &x, &y) != 2) return "";
    engine::Vec2 pixel = window->View().ToOutput(engine::Vec2{x, y});
    double ratio = emscripten_get_device_pixel_ratio();
    out = std::to_string(pixel.x / ratio) + "," + std::to_string(pixel.y / ratio);
    return out.c_str();
}

// The median main-thread time of the latest frames, in milliseconds (0 before any frame).
EMSCRIPTEN_KEEPALIVE double barnstack_frame_ms() {
    std::size_t n = std::min(frameCount, frameMillis.size());
    if (n == 0) return 0;
    std::array<double, 240> sorted = frameMillis;
    std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.begin() + n);
    return sorted[n / 2];
}

}  // extern "C"

int main() {
    BrowserSave::LoadThenStart();
    return 0;
}
