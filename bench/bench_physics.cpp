// One physics step of a shown factory: its static shapes, ten floors' belt sides, the nests'
// pick boxes and a stream of finished goods rolling down the chute.
#include <benchmark/benchmark.h>

#include <vector>

#include "HeapCounter.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace {

// Gives null when the template does not load, which the benchmark turns into a skip for the
// factory.
engine::GameObject* Make(engine::HeadlessPlatform& p, const std::string& name, engine::GameObject* parent) {
    const engine::GameObject* prototype = p.templates.Load(name);
    return prototype ? p.scene->Instantiate(*prototype, parent) : nullptr;
}

void BM_PhysicsStepOfAFactory(benchmark::State& state) {
    engine::HeadlessOptions options;
    options.resources = BARNSTACK_BENCH_RESOURCES;
    engine::HeadlessPlatform p(options);
    engine::GameObject* factory = Make(p, "Prefab/Factory/Factory_1_1", nullptr);
    engine::GameObject* floors = factory ? factory->Find("Floors") : nullptr;
    if (!floors) {
        state.SkipWithError("no factory template");
        return;
    }
    // Alternates two floor templates, one under each child of the factory's "Floors" node.
    for (int i = 0; i < floors->ChildCount(); ++i)
        Make(p, i % 2 == 0 ? "Prefab/Floor/Floor_Chicken_1" : "Prefab/Floor/Floor_Chicken_2",
             floors->GetChild(i));
    std::vector<engine::GameObject*> goods;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* g = Make(p, "Prefab/Product/Egg_1", nullptr);
        // Goods start 0.8 apart along z, so the thirtieth begins at 4 + 0.8 * 29 = 27.2.
        g->SetPosition({0, -0.7f, 4.0f + 0.8f * static_cast<float>(i)});
        g->GetComponent<engine::Body>()->SetKinematic(false);
        g->GetComponent<engine::Collider>()->SetEnabled(true);
        goods.push_back(g);
    }
    auto roll = [&] {
        for (engine::GameObject* g : goods) {
            auto* body = g->GetComponent<engine::Body>();
            // Back to the top before the collector, so the stream never ends.
            if (g->Position().z < 2) g->SetPosition({0, -0.7f, 20});
            // Only z is forced. Keeping x and y leaves falling and bouncing to the simulation,
            // while at 1.75 a second the way from 20 to 2 takes about ten seconds.
            engine::Vec3 v = body->Velocity();
            body->SetVelocity({v.x, v.y, -1.75f});
        }
    };
    // These untimed steps let the goods settle and the engine's buffers grow before allocations
    // are counted.
    for (int i = 0; i < 120; ++i) {
        roll();
        p.physics.Simulate();
    }
    std::int64_t before = HeapCounter::Allocations();
    for (auto _ : state) {
        roll();
        p.physics.Simulate();
    }
    // Covers the roll as well as the simulation, since both run inside the timed loop.
    state.counters["allocs/step"] =
        static_cast<double>(HeapCounter::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["bodies"] = static_cast<double>(p.physics.ActiveCount());
}
// With no goods the step costs what the factory and its floors cost, and the runs with 10 and 30
// show what the goods add.
BENCHMARK(BM_PhysicsStepOfAFactory)->Arg(0)->Arg(10)->Arg(30);

}  // namespace
