/*
 * Moves a whole save between text, the live store and its backups. Export is one step, while
 * Import runs through steps in a fixed order: decode, back up, wipe, fill, commit. The first two
 * can refuse with a message, and they come before the store is touched.
 */
#include "platform/store/SaveTransfer.h"

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveText.h"

namespace engine {

namespace {
void Put(ISettingsStore& store, const StoreEntry& e) {
    if (auto* i = std::get_if<int>(&e.value)) store.SetInt(e.key, *i);
    if (auto* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    if (auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
}
}  // namespace

std::string SaveTransfer::Export(const ISettingsStore& store) { return SaveText::Encode(store.Entries()); }

SaveTransfer::Result SaveTransfer::Import(ISettingsStore& store, std::string_view text) {
    SaveText::Decoded decoded = SaveText::Decode(text);
    if (!decoded.error.empty()) return {false, "Import refused: " + decoded.error};
    if (!store.BackupNow()) return {false, "Import refused: the current save could not be backed up first"};
    // Emptying the store first drops keys that the text does not hold; without it, old values
    // would mix with the imported ones.
    store.DeleteAll();
    for (const StoreEntry& e : decoded.entries) Put(store, e);
    store.Save();
    Log::Info("Imported a save of " + std::to_string(decoded.entries.size()) + " values");
    return {true, "Save imported"};
}

SaveTransfer::Result SaveTransfer::RestoreBackup(ISettingsStore& store) {
    auto stamp = store.RestoreNewestBackup();
    if (!stamp) return {false, "No good backup to restore"};
    return {true, "Your progress from " + SaveBackups::LocalClock(*stamp) + " was restored"};
}

}  // namespace engine
