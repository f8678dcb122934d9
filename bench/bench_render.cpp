// What drawing costs. One drawn frame of a busy factory on the software renderer (a memory
// surface): ten floors with their animals and goods moving, the heads-up display and one
// window open, beside the draw calls its scene makes replayed straight to SDL (nothing left out
// for lying under opaque art) and beside the calls the frame keeps; textures made and pixels
// painted per frame. Then the real-time loop in a window (run under xvfb-run; without a
// display these say so and skip): CPU per second of play on the still new-game main screen and
// on a busy factory, each beside a loop that only clears and presents at 60 fps on the same
// renderer, and the frames presented in five seconds; last, the loop in the background.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "app/host/GameHost.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/store/ISettingsStore.h"
#include "ui/framework/WindowMgr.h"

namespace {

std::string SpriteNode(const std::string& name, const std::string& sprite, float x, float y, int order) {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0]}, "components": [{"type": "spriteRenderer", "sprite": ")" + sprite +
           R"(", "sortingOrder": )" + std::to_string(order) + "}]}";
}

// Ten floors, each with its animal and six goods, under a camera tagged MainCamera.
std::string Factory() {
    std::string floors;
    for (int i = 0; i < 10; ++i) {
        float y = -7.5f + 1.6f * static_cast<float>(i);
        std::string kind = i % 3 == 0 ? "Chicken" : i % 3 == 1 ? "Cow" : "Sheep";
        std::string goods = i % 3 == 0 ? "Egg" : i % 3 == 1 ? "Milk" : "Wool";
        floors += (i ? "," : "") + SpriteNode("Floor" + std::to_string(i),
                                              "World/floor_" +
                                                  std::string(i % 3 == 0   ? "chicken"
                                                              : i % 3 == 1 ? "cow"
                                                                           : "sheep") +
                                                  "_1",
                                              0, y, 0);
        floors += "," + SpriteNode("Animal" + std::to_string(i),
                                   "Animals/" + kind + "_" + std::to_string(i + 1), -2.5f, y + 0.3f, 1);
        for (int g = 0; g < 6; ++g)
            floors += "," + SpriteNode("Good", "Goods/" + goods + "_" + std::to_string(i + 1),
                                       -1.5f + 0.7f * static_cast<float>(g), y, 2);
    }
    return R"({"name": "World", "children": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "camera", "orthographicSize": 9.6}]},)" +
           floors + "]}";
}

struct BusyFactory {
    GameHost host{[] {
        AppOptions o;
        o.memoryStore = true;
        o.seed = 1;
        return o;
    }()};
    std::vector<engine::GameObject*> goods;

    bool Open() {
        engine::SdlOptions sdl;
        sdl.window = false;
        sdl.interactive = false;
        sdl.audio = false;
        if (!host.OpenWindow(sdl)) return false;
        host.Boot();
        host.Advance(3);
        WindowMgr::Instance().OpenWindow("SettingWindow");
        host.Advance(0.5);
        auto world = host.Platform().templates.Parse(Factory(), "bench");
        engine::GameObject* root = world ? host.Platform().scene->Instantiate(*world) : nullptr;
        if (!root) return false;
        for (engine::GameObject* c : root->Children())
            if (c->Name() == "Good") goods.push_back(c);
        return true;
    }
    // The goods ride their belts, wrapping at the end.
    void Move() {
        for (engine::GameObject* g : goods) {
            engine::Vec3 p = g->LocalPosition();
            p.x = p.x > 3 ? -1.5f : p.x + 0.03f;
            g->SetLocalPosition(p);
        }
    }
};

void BM_DrawBusyFactory(benchmark::State& state) {
    BusyFactory f;
    if (!f.Open()) return state.SkipWithError("no offscreen renderer or scene");
    engine::SdlPlatform& sdl = *f.host.Window();
    for (int i = 0; i < 30; ++i) f.Move(), sdl.DrawFrame();  // warm: rasters and strings made
    int before = sdl.TexturesCreated();
    for (auto _ : state) {
        f.Move();
        sdl.DrawFrame();
    }
    state.counters["textures/frame"] =
        static_cast<double>(sdl.TexturesCreated() - before) / static_cast<double>(state.iterations());
    state.counters["pixels/frame"] = sdl.LastFrame().Pixels();
    state.counters["coverage"] = sdl.Coverage();
    state.counters["calls/frame"] = static_cast<double>(sdl.LastFrame().Calls());
}
BENCHMARK(BM_DrawBusyFactory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The floor of that frame: the draw calls its scene makes, recorded once with nothing left
// out for being hidden, replayed and presented, as a program drawing straight to SDL would.
void BM_SameCallsBaseline(benchmark::State& state) {
    BusyFactory f;
    if (!f.Open()) return state.SkipWithError("no offscreen renderer or scene");
    engine::SdlPlatform& sdl = *f.host.Window();
    sdl.SetHiding(false);
    for (int i = 0; i < 30; ++i) f.Move(), sdl.DrawFrame();
    engine::DrawList calls = sdl.LastFrame();
    for (auto _ : state) {
        calls.Replay(sdl.Renderer());
        SDL_RenderPresent(sdl.Renderer());
    }
    state.counters["calls/frame"] = static_cast<double>(calls.Calls());
    state.counters["coverage"] = sdl.Coverage();
}
BENCHMARK(BM_SameCallsBaseline)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The calls the busy frame keeps, replayed and presented: what recording them adds.
void BM_KeptCallsReplay(benchmark::State& state) {
    BusyFactory f;
    if (!f.Open()) return state.SkipWithError("no offscreen renderer or scene");
    engine::SdlPlatform& sdl = *f.host.Window();
    for (int i = 0; i < 30; ++i) f.Move(), sdl.DrawFrame();
    engine::DrawList calls = sdl.LastFrame();
    for (auto _ : state) {
        calls.Replay(sdl.Renderer());
        SDL_RenderPresent(sdl.Renderer());
    }
}
BENCHMARK(BM_KeptCallsReplay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Where the window's memory goes: resident and peak resident MB of the process, and the MB
// of texture the sprites' atlas and the texts hold (the renderer keeps a copy of each).
double ResidentMB(const char* field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == field && status >> kb) return kb / 1024;
    return 0;
}

void MemoryCounters(benchmark::State& state, const engine::SdlPlatform& window) {
    state.counters["rss_MB"] = ResidentMB();
    state.counters["peak_MB"] = ResidentMB("VmHWM:");
    state.counters["atlas_MB"] = static_cast<double>(window.AtlasBytes()) / (1 << 20);
    state.counters["text_MB"] = static_cast<double>(window.TextBytes()) / (1 << 20);
}

// CPU seconds per wall second while `run` runs.
template <typename F>
double CoreShare(F run) {
    double cpu = CpuSeconds();
    auto wall = std::chrono::steady_clock::now();
    run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return (CpuSeconds() - cpu) / std::max(seconds, 1e-6);
}

// Clears and presents at the loop's 60 fps cap on this renderer for `seconds`.
void ClearAndPresent(SDL_Renderer* renderer, double seconds) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 start = SDL_GetPerformanceCounter();
    while (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq < seconds) {
        Uint64 frame = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 158, 216, 240, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        double busy = static_cast<double>(SDL_GetPerformanceCounter() - frame) / freq;
        if (busy < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - busy) * 1000));
    }
}

// The ten floors of the first factory built, with animals: goods on every belt.
void BusySave(engine::ISettingsStore& store) {
    store.SetString("Gold", "100000000000");
    for (int floor = 1; floor <= 10; ++floor) {
        store.SetInt("FLOOR_LEVEL_" + std::to_string(floor) + "_1", 31 - 3 * floor);
        store.SetInt("FLOOR_CARD_ID_" + std::to_string(floor) + "_1", 1 + floor % 5);
    }
}

constexpr double kPlaySeconds = 5;

// The game in a window on `save`, played for five seconds after it settled, beside the
// clear-and-present floor measured on the same renderer before and after.
void LoopCpu(benchmark::State& state, bool busy) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display: run under xvfb-run -a");
    AppOptions o;
    o.memoryStore = true;
    o.seed = 1;
    GameHost host(o);
    engine::SdlOptions sdl;
    sdl.interactive = false;
    sdl.audio = false;
    if (!host.OpenWindow(sdl)) return state.SkipWithError("no window");
    if (busy) BusySave(*host.Platform().store);
    engine::SdlPlatform& window = *host.Window();
    for (auto _ : state) {
        double floor = CoreShare([&] { ClearAndPresent(window.Renderer(), kPlaySeconds / 2); });
        // The window, its renderer and the libraries under them, before the game has loaded.
        state.counters["rss_window_MB"] = ResidentMB();
        host.Boot();
        window.Run(4);  // the loading window, then the main screen settles
        long long presented = window.Presented();
        double game = CoreShare([&] { window.Run(kPlaySeconds); });
        presented = window.Presented() - presented;
        floor = (floor + CoreShare([&] { ClearAndPresent(window.Renderer(), kPlaySeconds / 2); })) / 2;
        state.SetIterationTime(game);
        state.counters["core%"] = 100 * game;
        state.counters["floor_core%"] = 100 * floor;
        state.counters["x_floor"] = game / std::max(floor, 1e-9);
        state.counters["presented/5s"] = static_cast<double>(presented);
        state.counters["coverage"] = window.Coverage();
        MemoryCounters(state, window);
    }
}

// The new game's main screen: nothing moves, so nothing should be drawn.
void BM_IdleMainScreenCpu(benchmark::State& state) { LoopCpu(state, false); }
BENCHMARK(BM_IdleMainScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyFactoryCpu(benchmark::State& state) { LoopCpu(state, true); }
BENCHMARK(BM_BusyFactoryCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The app in the background for two seconds of the real loop: CPU share of one core.
void BM_BackgroundLoopCpu(benchmark::State& state) {
    BusyFactory f;
    if (!f.Open()) return state.SkipWithError("no offscreen renderer or scene");
    for (auto _ : state) {
        SDL_Event e{};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
        SDL_AddTimer(
            2000,
            [](Uint32, void*) -> Uint32 {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                return 0;
            },
            nullptr);
        state.counters["core%"] = 100 * CoreShare([&] { f.host.Window()->Run(); });
    }
}
BENCHMARK(BM_BackgroundLoopCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(
        argc, argv,
        {{"BM_DrawBusyFactory", "BM_SameCallsBaseline"}, {"BM_DrawBusyFactory", "BM_KeptCallsReplay"}});
}
