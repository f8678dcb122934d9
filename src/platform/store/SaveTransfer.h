#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class ISettingsStore;

// Export, import and restore of a whole save: what the settings window, the console and the
// command line offer. After an import or a restore the game must start again from the store
// (the managers read their values once), before another frame runs.
class SaveTransfer {
public:
    struct Result {
        bool ok = false;
        std::string message;  // for the player: what happened, or why nothing did
    };

    // The save as one line of text (see SaveText).
    static std::string Export(const ISettingsStore& store);
    // Keeps the current values as a backup, then replaces them all by the text's. A text that
    // is damaged, newer or not a save is refused and nothing changes.
    static Result Import(ISettingsStore& store, std::string_view text);
    // Puts a backup's values in place of the current ones (kept as a backup): the `number`th
    // of the store's list (1 the newest), or with 0 the newest that can be used.
    static Result RestoreBackup(ISettingsStore& store, std::size_t number = 0);
};

}  // namespace engine
