/*
 * Gives the console control over the running game's save: export, import, backup and restore, plus
 * its mode and number of backups. The commands work on the platform's settings store, and those
 * that replace its content restart the game so that no manager keeps old values.
 */
#include "app/SaveCommands.h"

#include "app/Console.h"
#include "app/GameHost.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

using Args = Console::Args;

// A store that is not the SQLite one has no file and reports "memory". Failing is tested before
// the mode, so it hides whatever mode the store is in.
std::string ModeOf(engine::ISettingsStore& store) {
    auto* file = dynamic_cast<engine::SqliteSettingsStore*>(&store);
    if (!file) return "memory";
    if (file->IsFailing()) return "failing";
    switch (file->CurrentMode()) {
        case engine::SqliteSettingsStore::Mode::Writable: return "writable";
        case engine::SqliteSettingsStore::Mode::ReadOnly: return "read-only";
        default: return "memory-only";
    }
}

// A store without a file answers 0, so this reading is there for every kind of store.
std::optional<std::string> Backups(engine::ISettingsStore& store) {
    auto* file = dynamic_cast<engine::SqliteSettingsStore*>(&store);
    return std::to_string(file ? engine::SaveBackups(file->Path()).List().size() : 0);
}

// After an import or a restore every manager must read the store again.
std::string Replaced(GameHost& host, const engine::SaveTransfer::Result& result) {
    // A failed import or restore returns before the restart, so the running game goes on
    // undisturbed.
    if (!result.ok) return "error: " + result.message;
    host.Restart();
    return "ok " + result.message;
}

}  // namespace

void SaveCommands::Register(Console& console, GameHost& host) {
    // The handlers keep this reference, so the store must outlive the console's commands. A
    // restart does not break it, because the host restarts on the same store.
    engine::ISettingsStore& store = *host.Platform().store;
    // An "ok" on screen means the change is on disk.
    console.AfterEachCommand([&store] { store.CommitFrame(); });
    console.AddCommand("export", "", "print the whole save as one line of text",
                       [&store](const Args&) { return engine::SaveTransfer::Export(store); });
    console.AddCommand("import", "TEXT", "replace the save by an exported text (the current one is backed up), then restart",
                       [&host, &store](const Args& a) {
                           // An exported save is a single argument, so a text broken up by spaces
                           // gets the usage answer.
                           if (a.size() != 1) return std::string("error: usage: import TEXT");
                           return Replaced(host, engine::SaveTransfer::Import(store, a[0]));
                       });
    console.AddCommand("restore-backup", "", "put the newest good backup in place of the save, then restart",
                       [&host, &store](const Args&) { return Replaced(host, engine::SaveTransfer::RestoreBackup(store)); });
    console.AddCommand("backup", "", "back the save up now", [&store](const Args&) {
        return store.BackupNow() ? std::string("ok") : std::string("error: the save could not be backed up");
    });
    console.AddQuery("save", ".mode|backups", "whether progress reaches the file, and how many backups it has",
                     [&store](const std::string& rest) -> std::optional<std::string> {
                         if (rest == "mode") return ModeOf(store);
                         if (rest == "backups") return Backups(store);
                         return std::nullopt;
                     });
}
