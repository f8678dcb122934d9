/*
 * Brings a save's keys from their stored version to the newest one by running numbered steps, and
 * prints the same step list as documentation. Run takes its steps as an argument; the version it
 * starts from and the one it leaves behind live in the save itself, under `SaveVersion`.
 */
#include "frame/save/SaveMigrations.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "platform/core/Log.h"

namespace {

// Versions must rise from row to row: Current and Run take the last row's as the newest.
constexpr SaveMigrations::Step kSteps[] = {
    {1, "The first save format: every save written before versions were kept.", "-", nullptr},
    {2, "The chosen language, the flying bonus's first caption and the daily advert budget are kept.",
     "keys added only (`Language`, `FlyBonusExplained`, `AdBudget…`): nothing to change", nullptr},
    {3, "The save keeps the version its keys are at, so later steps know where to start.",
     "none: `SaveVersion` is written", nullptr},
};

}  // namespace

std::span<const SaveMigrations::Step> SaveMigrations::Steps() { return kSteps; }

int SaveMigrations::Current() { return kSteps[std::size(kSteps) - 1].version; }

int SaveMigrations::Run(std::span<const Step> steps) {
    // A save at 2 skips steps 1 and 2, runs 3 and returns 3. A brand-new save has no version
    // either, so it also starts at 2, and a step's `apply` must cope with keys that are absent.
    int stored = LocalSave::GetInt(SaveKey::kSaveVersion, kUnrecorded);
    int newest = steps.empty() ? stored : steps.back().version;
    if (stored > newest) {
        engine::Log::Warning("The save's keys are at version " + std::to_string(stored) +
                             ", newer than this game's " + std::to_string(newest) +
                             "; they are kept as they are");
        return stored;
    }
    for (const Step& step : steps) {
        if (step.version <= stored) continue;
        if (step.apply) step.apply();
        // Recorded after each step, so if a later one throws, the next Run starts with that one.
        LocalSave::SetInt(SaveKey::kSaveVersion, step.version);
        engine::Log::Info("Save keys moved to version " + std::to_string(step.version));
        stored = step.version;
    }
    return stored;
}

std::string SaveMigrations::Markdown() {
    std::string out =
        "\n## Versions\n\n"
        "Oldest first, made from `src/frame/save/SaveMigrations.cpp`. `SaveVersion` holds the version a "
        "save's\n"
        "keys are at (a save without it is at " +
        std::to_string(kUnrecorded) +
        "). At every load the steps above it run once each, in order,\n"
        "before anything reads the save; a save of a newer game is left as it is, with a warning. The "
        "file's\n"
        "own layout (tables, checksums, `PRAGMA user_version`) has its steps in "
        "`platform/store/SaveFormat`.\n\n"
        "| version | why | what it does to a save of the version before |\n|---|---|---|\n";
    for (const Step& s : kSteps)
        out += "| " + std::to_string(s.version) + " | " + std::string(s.reason) + " | " +
               std::string(s.change) + " |\n";
    return out;
}
