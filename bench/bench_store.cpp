#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

using namespace engine;

namespace {

// A save file in a fresh temporary folder, removed after the run.
class BenchSaveFolder {
public:
    BenchSaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "barnstack-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    ~BenchSaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string SaveFile() const { return (folder_ / "save.db").string(); }

private:
    std::filesystem::path folder_;
};

// Keys and values shaped like the game's: floor levels and whole-number money texts. The text
// count is prime to the key count so every write changes the stored value, as in play.
constexpr int kKeyCount = 64;
constexpr int kTextCount = 67;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeyCount; ++i) k.push_back("FLOOR_LEVEL_" + std::to_string(i) + "_1");
        return k;
    }();
    return keys;
}

const std::vector<std::string>& MoneyTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int i = 0; i < kTextCount; ++i) t.push_back(std::to_string(1234567890123LL + i * 7919LL));
        return t;
    }();
    return texts;
}

// One iteration is one write; the frame commits after every range(0) writes, so range 1 is a
// transaction of its own per write.
template <class Write>
void WritesPerFrame(benchmark::State& state, ISettingsStore& store, Write write) {
    const int perFrame = static_cast<int>(state.range(0));
    int written = 0;
    for (auto _ : state) {
        write(store, written % kKeyCount, written);
        if (++written % perFrame == 0) store.CommitFrame();
    }
    store.CommitFrame();
    state.SetItemsProcessed(written);
}

void SetInt(ISettingsStore& store, int slot, int value) { store.SetInt(Keys()[slot], value); }

void SetString(ISettingsStore& store, int slot, int value) {
    store.SetString(Keys()[slot], MoneyTexts()[value % kTextCount]);
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchSaveFolder folder;
    SqliteSettingsStore store(folder.SaveFile());
    WritesPerFrame(state, store, SetInt);
}

void BM_SqliteSetString(benchmark::State& state) {
    BenchSaveFolder folder;
    SqliteSettingsStore store(folder.SaveFile());
    WritesPerFrame(state, store, SetString);
}

void BM_MemorySetInt(benchmark::State& state) {
    MemorySettingsStore store;
    WritesPerFrame(state, store, SetInt);
}

void BM_SqliteGetInt(benchmark::State& state) {
    BenchSaveFolder folder;
    SqliteSettingsStore store(folder.SaveFile());
    for (int i = 0; i < kKeyCount; ++i) store.SetInt(Keys()[i], i);
    store.CommitFrame();
    int slot = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(Keys()[slot++ % kKeyCount]));
}

}  // namespace

BENCHMARK(BM_SqliteSetInt)->Arg(1)->Arg(16)->Arg(128);
BENCHMARK(BM_SqliteSetString)->Arg(1)->Arg(16)->Arg(128);
BENCHMARK(BM_MemorySetInt)->Arg(16);
BENCHMARK(BM_SqliteGetInt);
