// Instantiating a window-sized template: a root with info, alpha group and a grid of rows,
// each row with an icon, two texts and a button, as the shop and mission windows are built.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/uikit/UiKitComponents.h"

namespace {

// Builds one row's subtree of six objects: the row, its icon, title, count and btnBuy, and the
// Text under btnBuy. The explicit json::array calls matter because nlohmann turns a braced list
// made up only of string-first pairs into an object, while {200, 60} becomes an array because its
// first element is a number.
nlohmann::json Row(int i) {
    using nlohmann::json;
    // Copied into each of the six objects, so they all carry the same 200 by 60 rectangle.
    json rect = {{"type", "rectTransform"}, {"sizeDelta", {200, 60}}};
    return {
        {"name", "row" + std::to_string(i)},
        {"components", json::array({rect})},
        {"children",
         json::array({
             {{"name", "icon"}, {"components", json::array({rect, {{"type", "image"}, {"fillAmount", 1}}})}},
             {{"name", "title"}, {"components", json::array({rect, {{"type", "text"}, {"text", "Boost"}}})}},
             {{"name", "count"}, {"components", json::array({rect, {{"type", "text"}, {"text", "x2"}}})}},
             {{"name", "btnBuy"},
              {"components", json::array({rect, {{"type", "image"}}, {{"type", "button"}}})},
              {"children",
               json::array({{{"name", "Text"}, {"components", json::array({rect, {{"type", "text"}}})}}})}},
         })}};
}

// Nests Win_Bench, Root, BG and list, with the rows as children of list, and returns JSON text so
// that callers go through the library's parser.
std::string WindowTemplate(int rows) {
    using nlohmann::json;
    // Starts as an array so that zero rows still gives an empty children list instead of null.
    json list = json::array();
    for (int i = 0; i < rows; ++i) list.push_back(Row(i));
    json bg = {
        {"name", "BG"},
        {"components", json::array({{{"type", "rectTransform"}}, {{"type", "image"}}})},
        {"children", json::array({{{"name", "list"},
                                   {"components", json::array({{{"type", "rectTransform"}},
                                                               {{"type", "layoutGrid"}, {"columns", 1}}})},
                                   {"children", list}}})}};
    json root = {{"name", "Win_Bench"},
                 {"components", json::array({{{"type", "rectTransform"}},
                                             {{"type", "windowInfo"}, {"mask", true}},
                                             {{"type", "alphaGroup"}}})},
                 {"children", json::array({{{"name", "Root"}, {"children", json::array({bg})}}})}};
    return root.dump();
}

// Parsing happens once, before the loop, so the timing covers only building the object tree and
// destroying it.
void BM_InstantiateWindowTemplate(benchmark::State& state) {
    engine::Resources resources("/nonexistent");
    engine::TemplateLibrary library(resources);
    engine::UiKitComponents::Register(library.Registry());
    auto prototype = library.Parse(WindowTemplate(static_cast<int>(state.range(0))), "bench");
    engine::Scene scene;
    for (auto _ : state) {
        engine::GameObject* o = scene.Instantiate(*prototype);
        benchmark::DoNotOptimize(o);
        // Destroying inside the loop keeps windows from piling up in the scene, and its cost is
        // part of each iteration's time.
        scene.DestroyImmediate(o);
    }
    state.SetLabel(std::to_string(5 + 6 * state.range(0)) + " objects");
}
// The argument is the row count: 8 rows make 48 row objects, 30 make 180.
BENCHMARK(BM_InstantiateWindowTemplate)->Arg(8)->Arg(30);

void BM_ParseWindowTemplate(benchmark::State& state) {
    engine::Resources resources("/nonexistent");
    engine::TemplateLibrary library(resources);
    engine::UiKitComponents::Register(library.Registry());
    // Built before the loop, so composing and dumping the JSON is not timed. Eight rows match the
    // smaller instantiation case, so the two times can be compared.
    std::string text = WindowTemplate(8);
    for (auto _ : state) benchmark::DoNotOptimize(library.Parse(text, "bench"));
}
BENCHMARK(BM_ParseWindowTemplate);

}  // namespace
