#pragma once

#include <span>
#include <string>
#include <string_view>

// The save format's versions, oldest first, each with why it came and what it does to a save
// of the version before; the version a save's keys are at is stored with them (SaveVersion).
// At every load LocalSave::Migrate runs the steps a save has not had, once each, in order,
// before anything reads. A save of a newer game is left as it is, with a warning.
//
// To rename a key: add a step at the end whose `apply` calls LocalSave::RenameKey, and give
// the new key `since` that step's version in SaveKeyCatalogue. The file's own layout (tables,
// checksums) has steps of its own in platform/store's SaveFormat.
class SaveMigrations {
public:
    struct Step {
        int version;
        std::string_view reason;
        std::string_view change;  // what it does to the keys of a save of the version before
        void (*apply)();          // null when there is nothing to change
    };

    // A save that records no version is at this one: versions 1 and 2 only added keys.
    static constexpr int kUnrecorded = 2;

    static std::span<const Step> Steps();
    // The version the game writes: the last step's.
    static int Current();
    // Runs the steps of `steps` above the stored version; returns the version the save is at.
    static int Run(std::span<const Step> steps);
    // The list, for docs/save-format.md.
    static std::string Markdown();
};
