/*
 * Moves whole saves in and out of a store. The incoming values are decoded, and the current ones
 * backed up, before the store is changed, so a refusal leaves its values as they were.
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
    // A new, empty save has nothing to keep: a backup of it would only crowd out real ones.
    if (!store.Entries().empty() && !store.BackupNow())
        return {false, "Import refused: the current save could not be backed up first"};
    // Keys that the text does not have must go too, so the store is emptied, not merged into.
    store.DeleteAll();
    for (const StoreEntry& e : decoded.entries) Put(store, e);
    store.Save();
    // The values are already in the store here; the result is not ok because they have not reached
    // the disk.
    if (std::string problem = store.WriteProblem(); !problem.empty())
        return {false, "The save was imported but is not on disk yet. " + problem};
    Log::Info("Imported a save of " + std::to_string(decoded.entries.size()) + " values");
    return {true, "Save imported"};
}

SaveTransfer::Result SaveTransfer::RestoreBackup(ISettingsStore& store, std::size_t number) {
    std::vector<SaveBackups::Backup> list = store.Backups();
    if (number > list.size())
        return {false, "There is no backup " + std::to_string(number) + "; there are " +
                           std::to_string(list.size())};
    // Backup 3 is index 2. With 0 the loop starts at the first and moves on past each one that
    // fails, while a chosen number gets a single try.
    for (std::size_t i = number ? number - 1 : 0; i < list.size(); ++i) {
        std::string told = "Your progress from " + SaveBackups::LocalTime(list[i].stamp) + " was restored";
        if (store.RestoreBackup(list[i], told)) return {true, told};
        if (number) return {false, "That backup cannot be restored; try another"};
    }
    return {false, "No good backup to restore"};
}

}  // namespace engine
