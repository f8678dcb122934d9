#include <benchmark/benchmark.h>

#include <string>

#include "frame/NumberFormat.h"
#include "frame/ToolMgr.h"

namespace {

void SetUp() {
    ToolMgr::Instance().SetUnitSuffixes({"K", "M", "B", "T", "aa", "bb", "cc", "dd", "ee", "ff"});
}

void BM_ACNumLarge(benchmark::State& state) {
    SetUp();
    double num = 123456789012345678.0;  // 123.5 with the sixth suffix
    for (auto _ : state) {
        std::string s = ToolMgr::Instance().ACNum(num);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ACNumLarge);

void BM_ACNumSmall(benchmark::State& state) {
    SetUp();
    double num = 12340;
    for (auto _ : state) {
        std::string s = ToolMgr::Instance().ACNum(num);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ACNumSmall);

void BM_FormatFixed(benchmark::State& state) {
    double num = 1234.5678;
    for (auto _ : state) {
        std::string s = NumberFormat::Format(num, "#0.00");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
