/*
 * Gives the console the save as a whole: exporting and importing it, listing, making and restoring
 * backups, and telling how the store is doing. The commands share one settings store, taken from
 * the host's platform. A hook that runs after each command commits that store and turns an "ok"
 * into an error if the store reports a write problem. Import and restore both end in Replaced,
 * which restarts the host once the save has been exchanged.
 */
#include "app/console/SaveCommands.h"

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

using Args = Console::Args;

// "memory" means the store is not the SQLite one at all, while "memory-only" is an SQLite store in
// a mode not listed here. IsFailing is asked before the mode, so a failing store is called that
// even if its mode still reads Writable.
std::string ModeOf(engine::ISettingsStore& store) {
    auto* file = dynamic_cast<engine::SqliteSettingsStore*>(&store);
    if (!file) return "memory";
    if (file->IsFailing()) return "failing";
    switch (file->CurrentMode()) {
        case engine::SqliteSettingsStore::Mode::Writable: return "writable";
        case engine::SqliteSettingsStore::Mode::ReadOnly: return "read-only";
        case engine::SqliteSettingsStore::Mode::InUse: return "in-use";
        default: return "memory-only";
    }
}

// After an import or a restore every manager must read the store again.
std::string Replaced(GameHost& host, const engine::SaveTransfer::Result& result) {
    // A failed exchange returns before the restart, so the running game carries on.
    if (!result.ok) return "error: " + result.message;
    host.Restart();
    return "ok " + result.message;
}

// "2 2027-01-03 12:04 hour: gold 1200, diamonds 5, world 100": what a player needs to choose.
std::string Describe(std::size_t number, const LocalSave::BackupView& backup) {
    std::string line =
        std::to_string(number) + " " + engine::SaveBackups::LocalTime(backup.stamp) + " " + backup.tier;
    // A backup that cannot be used still gets its line and its number, because the numbers are
    // positions in the list.
    if (!backup.error.empty()) return line + ": cannot be used (" + backup.error + ")";
    // A value the backup does not hold is shown by its fallback: 0 gold, 0 diamonds, world 100.
    return line + ": gold " + backup.Value(SaveKey::kGold, "0") + ", diamonds " +
           backup.Value(SaveKey::kDiamond, "0") + ", world " + backup.Value(SaveKey::kCurrentWorld, "100");
}

// The lines travel through SetExtraLines and the answer itself stays empty. Numbering starts at 1,
// which leaves 0 free for Restore to mean that no number was given.
std::string ListBackups(Console& console) {
    std::vector<LocalSave::BackupView> list = LocalSave::Backups();
    if (list.empty()) return "(no backups)";
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i) lines.push_back(Describe(i + 1, list[i]));
    console.SetExtraLines(std::move(lines));
    return {};
}

std::string Restore(GameHost& host, engine::ISettingsStore& store, const Args& a) {
    // Without an argument the number is 0, which asks for the newest good backup. A typed number
    // must be at least 1, so "restore-backup 0" and "restore-backup -2" get the usage line, and no
    // negative value reaches the cast to size_t below.
    std::optional<int> number = a.empty() ? std::optional<int>(0) : ConsoleFormat::ParseInt(a[0]);
    if (a.size() > 1 || !number || *number < (a.empty() ? 0 : 1)) return "error: usage: restore-backup [N]";
    return Replaced(host, engine::SaveTransfer::RestoreBackup(store, static_cast<std::size_t>(*number)));
}

}  // namespace

// The lambdas hold console, host and store by reference, so all three must outlive the registered
// commands.
void SaveCommands::Register(Console& console, GameHost& host) {
    engine::ISettingsStore& store = *host.Platform().store;
    // An "ok" on screen means the change is on disk; while the disk refuses, the player's
    // message is printed instead.
    console.AfterEachCommand([&store](const std::string& name, std::vector<std::string>& lines) {
        // Committed before the problem is asked for, so that the answer covers what this very
        // command wrote.
        store.CommitFrame();
        std::string problem = store.WriteProblem();
        // Only a last line that begins with "ok" claims success and may have to be taken back;
        // refusals and readings stay as they are, and so does the outcome of "expect".
        if (problem.empty() || name == "expect" || lines.empty() || !lines.back().starts_with("ok")) return;
        lines.back() = "error: " + problem;
    });
    console.AddCommand("export", "", "print the whole save as one line of text",
                       [&store](const Args&) { return engine::SaveTransfer::Export(store); });
    console.AddCommand("import", "TEXT",
                       "replace the save by an exported text (the current one is backed up), then restart",
                       [&host, &store](const Args& a) {
                           // The text must arrive as one argument; one that was split in two is
                           // refused before the save is touched.
                           if (a.size() != 1) return std::string("error: usage: import TEXT");
                           return Replaced(host, engine::SaveTransfer::Import(store, a[0]));
                       });
    console.AddCommand("backups", "", "list the backups, newest first: number, date and time, tier, progress",
                       [&console](const Args&) { return ListBackups(console); });
    console.AddCommand(
        "restore-backup", "[N]",
        "put backup N of `backups` (the newest good one without N) in place of the save, then restart",
        [&host, &store](const Args& a) { return Restore(host, store, a); });
    console.AddCommand("backup", "", "back the save up now", [&store](const Args&) {
        return store.BackupNow() ? std::string("ok") : std::string("error: the save could not be backed up");
    });
    console.AddQuery("save", ".mode|backups",
                     "whether progress reaches the file, and how many backups it has",
                     [&store](const std::string& rest) -> std::optional<std::string> {
                         if (rest == "mode") return ModeOf(store);
                         if (rest == "backups") return std::to_string(store.Backups().size());
                         return std::nullopt;
                     });
}
