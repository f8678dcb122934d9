#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <algorithm>
#include <chrono>

#include "RatioReporter.h"

#include "frame/save/LocalSave.h"
#include "platform/core/Services.h"
#include "platform/headless/SimulatedWallClock.h"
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

// One stepped backup of a save holding range(0) keys, taken while frames go on. Each iteration
// is one frame's commit with its share of the backup; "worst_ms" is the longest frame seen.
void BM_BackupFrame(benchmark::State& state) {
    BenchSaveFolder folder;
    SimulatedWallClock clock(1'766'000'000'000);
    SqliteSettingsStore store(folder.SaveFile(), &clock);
    for (int i = 0; i < state.range(0); ++i)
        store.SetString("KEY_" + std::to_string(i), MoneyTexts()[i % kTextCount]);
    store.Save();
    double worst = 0;
    for (auto _ : state) {
        store.SetString(Keys()[0], MoneyTexts()[1]);
        auto start = std::chrono::steady_clock::now();
        store.CommitFrame();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        state.PauseTiming();
        clock.Move(6'000);  // every tenth frame a new backup is due: the minute tier keeps one a minute
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}

// A cash write as the game makes it: through LocalSave, committed as the end of a frame commits.
void BM_LocalSaveGoldWrite(benchmark::State& state) {
    BenchSaveFolder folder;
    SqliteSettingsStore store(folder.SaveFile());
    Services::Get().store = &store;
    int i = 0;
    for (auto _ : state) {
        LocalSave::SetString("Gold", MoneyTexts()[++i % kTextCount]);
        store.CommitFrame();
    }
    Services::Get().store = nullptr;
}

// The same key written straight to SQLite, one autocommitted statement a write, on a file set
// up as the save is (write-ahead log, normal sync).
void BM_RawSqliteGoldWrite(benchmark::State& state) {
    BenchSaveFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.SaveFile().c_str(), &db);
    sqlite3_exec(
        db,
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES ('Gold', 'string', ?1)",
                       -1, &upsert, nullptr);
    int i = 0;
    for (auto _ : state) {
        const std::string& text = MoneyTexts()[++i % kTextCount];
        sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

// A floor level write into the in-memory store of a run without a save file.
void BM_LocalSaveSetIntMemory(benchmark::State& state) {
    MemorySettingsStore store;
    Services::Get().store = &store;
    int level = 0;
    for (auto _ : state) LocalSave::SetInt("FLOOR_LEVEL_12_2", ++level);
    Services::Get().store = nullptr;
}

}  // namespace

BENCHMARK(BM_LocalSaveGoldWrite)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqliteGoldWrite)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LocalSaveSetIntMemory);
BENCHMARK(BM_BackupFrame)->Arg(100)->Arg(20000)->Iterations(600);
BENCHMARK(BM_SqliteSetInt)->Arg(1)->Arg(16)->Arg(128);
BENCHMARK(BM_SqliteSetString)->Arg(1)->Arg(16)->Arg(128);
BENCHMARK(BM_MemorySetInt)->Arg(16);
BENCHMARK(BM_SqliteGetInt);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_LocalSaveGoldWrite", "BM_RawSqliteGoldWrite"}});
}
