/*
 * Times the game's ACNum against a bare std::to_chars version on a large and a small number, and
 * NumberFormat on its own. Both sides use the suffixes in kSuffixes, ACNum after SetUp has handed
 * them to ToolMgr. Inputs of the compared pairs pass through DoNotOptimize in each iteration so
 * the text cannot be worked out once and reused.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "RatioReporter.h"

#include "frame/text/NumberFormat.h"
#include "frame/text/ToolMgr.h"

namespace {

const std::array<std::string, 10> kSuffixes = {"K", "M", "B", "T", "aa", "bb", "cc", "dd", "ee", "ff"};

void SetUp() { ToolMgr::Instance().SetUnitSuffixes({kSuffixes.begin(), kSuffixes.end()}); }

// The plainest big-number text: thousands off, two decimals by std::to_chars, the unit from the
// table. It trims no zeros and knows no notations: the floor of what ACNum can cost.
std::string ToCharsWithSuffix(double num) {
    int units = 0;
    // 12340 is divided once to 12.34 and becomes "12.34K". The loop also stops when the suffixes
    // run out, so larger numbers keep more digits before "ff".
    while (num >= 1000 && units < static_cast<int>(kSuffixes.size())) {
        num /= 1000;
        ++units;
    }
    char buffer[32];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, num, std::chars_format::fixed, units ? 2 : 0).ptr;
    // std::to_chars writes no terminating zero, so the string is built from the range it filled.
    std::string s(buffer, end);
    // Units count from one, so the first suffix is at index 0. Below 1000 there is neither a
    // suffix nor a decimal.
    if (units) s += kSuffixes[units - 1];
    return s;
}

constexpr double kLarge = 123456789012345678.0;  // 123.46 with the sixth suffix
constexpr double kSmall = 12340;

void BM_ACNumLarge(benchmark::State& state) {
    SetUp();
    double num = kLarge;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num);
        std::string s = ToolMgr::Instance().ACNum(num);
        benchmark::DoNotOptimize(s);
    }
}

void BM_ToCharsLarge(benchmark::State& state) {
    double num = kLarge;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num);
        std::string s = ToCharsWithSuffix(num);
        benchmark::DoNotOptimize(s);
    }
}

void BM_ACNumSmall(benchmark::State& state) {
    SetUp();
    double num = kSmall;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num);
        std::string s = ToolMgr::Instance().ACNum(num);
        benchmark::DoNotOptimize(s);
    }
}

void BM_ToCharsSmall(benchmark::State& state) {
    double num = kSmall;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num);
        std::string s = ToCharsWithSuffix(num);
        benchmark::DoNotOptimize(s);
    }
}

void BM_FormatFixed(benchmark::State& state) {
    double num = 1234.5678;
    for (auto _ : state) {
        std::string s = NumberFormat::Format(num, "#0.00");
        benchmark::DoNotOptimize(s);
    }
}

}  // namespace

BENCHMARK(BM_ACNumLarge)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToCharsLarge)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ACNumSmall)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToCharsSmall)->Repetitions(5)->ReportAggregatesOnly(true);
// Has no peer in the table below, so it runs without the repetitions that give the others a
// median.
BENCHMARK(BM_FormatFixed);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_ACNumLarge", "BM_ToCharsLarge"}, {"BM_ACNumSmall", "BM_ToCharsSmall"}});
}
