// One drawn frame of a busy factory on the software renderer (a memory surface, as under
// Xvfb): ten floors with their animals and goods moving, the heads-up display and one window
// open. Reports textures made per frame (0 in steady state). A second figure is the CPU the
// real-time loop uses while the app is in the background.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "ui/WindowMgr.h"

namespace {

std::string SpriteNode(const std::string& name, const std::string& sprite, float x, float y, int order) {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0]}, "components": [{"type": "spriteRenderer", "sprite": ")" + sprite + R"(", "sortingOrder": )" +
           std::to_string(order) + "}]}";
}

// Ten floors, each with its animal and six goods, under a camera tagged MainCamera.
std::string Factory() {
    std::string floors;
    for (int i = 0; i < 10; ++i) {
        float y = -7.5f + 1.6f * static_cast<float>(i);
        std::string kind = i % 3 == 0 ? "Chicken" : i % 3 == 1 ? "Cow" : "Sheep";
        std::string goods = i % 3 == 0 ? "Egg" : i % 3 == 1 ? "Milk" : "Wool";
        floors += (i ? "," : "") + SpriteNode("Floor" + std::to_string(i), "World/floor_" + std::string(i % 3 == 0 ? "chicken" : i % 3 == 1 ? "cow" : "sheep") + "_1", 0, y, 0);
        floors += "," + SpriteNode("Animal" + std::to_string(i), "Animals/" + kind + "_" + std::to_string(i + 1), -2.5f, y + 0.3f, 1);
        for (int g = 0; g < 6; ++g)
            floors += "," + SpriteNode("Good", "Goods/" + goods + "_" + std::to_string(i + 1), -1.5f + 0.7f * static_cast<float>(g), y, 2);
    }
    return R"({"name": "World", "children": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "camera", "orthographicSize": 9.6}]},)" + floors + "]}";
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
}
BENCHMARK(BM_DrawBusyFactory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The app in the background for two seconds of the real loop: CPU share of one core.
void BM_BackgroundLoopCpu(benchmark::State& state) {
    BusyFactory f;
    if (!f.Open()) return state.SkipWithError("no offscreen renderer or scene");
    for (auto _ : state) {
        SDL_Event e{};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
        SDL_AddTimer(2000, [](Uint32, void*) -> Uint32 {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        }, nullptr);
        double cpu = CpuSeconds();
        auto wall = std::chrono::steady_clock::now();
        f.host.Window()->Run();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        state.counters["core%"] = 100 * (CpuSeconds() - cpu) / seconds;
    }
}
BENCHMARK(BM_BackgroundLoopCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
