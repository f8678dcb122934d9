/*
 * Gives typed access to the settings store, along with its backups, text export and import, and
 * key renaming. Operations fetch the current store through Store at each call, which logs an error
 * when there is none; the caller then returns its default or a failure, or does nothing. Two kinds
 * of value are mapped onto others: booleans are kept as ints and time stamps as decimal strings,
 * so their readers must deal with contents the writers would not produce.
 */
#include "frame/save/LocalSave.h"

#include <charconv>
#include <variant>

#include "frame/save/SaveMigrations.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SaveFileReader.h"
#include "platform/store/SaveTransfer.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace {

// These overloads let the visit in RenameKey pick the setter by the value's stored type, so an int
// stays an int under its new key. A further type in that variant would need its own overload here.
void Put(engine::ISettingsStore& store, std::string_view key, int value) { store.SetInt(key, value); }
void Put(engine::ISettingsStore& store, std::string_view key, float value) { store.SetFloat(key, value); }
void Put(engine::ISettingsStore& store, std::string_view key, const std::string& value) {
    store.SetString(key, value);
}

}  // namespace

// The operation and key serve only the log line; callers must still check the result for null.
engine::ISettingsStore* LocalSave::Store(std::string_view operation, std::string_view key) {
    engine::ISettingsStore* store = engine::Services::Get().store;
    if (!store)
        engine::Log::Error("error LocalSave " + std::string(operation) + " " + std::string(key) +
                           ": no store");
    return store;
}

void LocalSave::LogBadList(std::string_view key, const char* what) {
    engine::Log::Error("error LocalSave GetList " + std::string(key) + ": " + what);
}

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    auto* store = Store("GetInt", key);
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void LocalSave::SetInt(std::string_view key, int value) {
    if (auto* store = Store("SetInt", key)) store->SetInt(key, value);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    auto* store = Store("GetFloat", key);
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

void LocalSave::SetFloat(std::string_view key, float value) {
    if (auto* store = Store("SetFloat", key)) store->SetFloat(key, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    auto* store = Store("GetString", key);
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store("SetString", key)) store->SetString(key, value);
}

std::int64_t LocalSave::GetTimeStamp(std::string_view key) {
    // The default of "0" makes an unset key read as time 0 without an error.
    std::string text = GetString(key, "0");
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops at the x and leaves end short, and a value
    // beyond 64 bits sets ec. Both are logged and read as 0.
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    engine::Log::Error("bad stored time " + std::string(key) + ": " + text);
    return 0;
}

void LocalSave::SetTimeStamp(std::string_view key, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so 24 always suffice and the
    // result needs no error check. No terminator is written, hence the length taken from
    // result.ptr.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetString(key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 is true; a 2 or -1 reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalSave::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::string LocalSave::ExportText() {
    auto* store = Store("ExportText", "");
    return store ? engine::SaveTransfer::Export(*store) : std::string();
}

LocalSave::SaveResult LocalSave::ImportText(std::string_view text) {
    auto* store = Store("ImportText", "");
    if (!store) return {false, "No save to import into"};
    auto result = engine::SaveTransfer::Import(*store, text);
    return {result.ok, result.message};
}

LocalSave::SaveResult LocalSave::RestoreBackup(std::size_t number) {
    auto* store = Store("RestoreBackup", "");
    if (!store) return {false, "No save to restore"};
    auto result = engine::SaveTransfer::RestoreBackup(*store, number);
    return {result.ok, result.message};
}

std::vector<LocalSave::BackupView> LocalSave::Backups() {
    std::vector<BackupView> out;
    auto* store = Store("Backups", "");
    if (!store) return out;
    for (const engine::SaveBackups::Backup& b : store->Backups()) {
        engine::SaveFileReader::Result read = engine::SaveFileReader::Read(b.path);
        bool usable = read.status == engine::SaveFileReader::Status::Ok;
        // Unusable backups stay in the list, without values but with a reason. Since a failed read
        // always gets some text here, a blank error means that the backup could be read.
        std::string error = usable ? "" : read.error.empty() ? "it is gone" : read.error;
        out.push_back(
            {b.stamp, b.tier, usable ? std::move(read.entries) : std::vector<engine::StoreEntry>{}, error});
    }
    return out;
}

// Strings come back as they are and ints in decimal; a value of another type, such as a float,
// yields unset just as a missing key does.
std::string LocalSave::BackupView::Value(std::string_view key, std::string_view unset) const {
    for (const engine::StoreEntry& e : values) {
        if (e.key != key) continue;
        if (auto* s = std::get_if<std::string>(&e.value)) return *s;
        if (auto* i = std::get_if<int>(&e.value)) return std::to_string(*i);
    }
    return std::string(unset);
}

int LocalSave::AddCommitWriter(std::function<void()> writer) {
    auto* store = Store("AddCommitWriter", "");
    // The 0 given without a store is an id RemoveCommitWriter ignores, so callers can hand it back
    // unchecked.
    return store ? store->AddWriter(std::move(writer)) : 0;
}

void LocalSave::RemoveCommitWriter(int id) {
    // Quietly: the store may be gone first when the game ends.
    if (engine::ISettingsStore* store = engine::Services::Get().store; store && id) store->RemoveWriter(id);
}

bool LocalSave::HasKey(std::string_view key) {
    auto* store = Store("HasKey", key);
    // A false can also mean that there is no store, not just that the key is unset.
    return store && store->HasKey(key);
}

void LocalSave::DeleteAll() {
    if (auto* store = Store("DeleteAll", "")) store->DeleteAll();
}

void LocalSave::SaveAll() {
    if (auto* store = Store("SaveAll", "")) store->Save();
}

void LocalSave::Migrate() { SaveMigrations::Run(SaveMigrations::Steps()); }

// Moves a value to a new key with its type unchanged. Once done, a second run finds no old key and
// does nothing, so a repeated rename is harmless.
void LocalSave::RenameKey(std::string_view from, std::string_view to) {
    auto* store = Store("RenameKey", from);
    if (!store || !store->HasKey(from)) return;
    // An existing target wins and both keys stay as they are. Equal names end here too; otherwise
    // the value would be written and then deleted under the same key.
    if (store->HasKey(to)) {
        engine::Log::Warning("Save key " + std::string(from) + " is not renamed: " + std::string(to) +
                             " is taken");
        return;
    }
    // The type behind the key is not known here, so the value is taken from the entry list, where
    // it carries its type, rather than through a typed getter.
    for (const engine::StoreEntry& e : store->Entries()) {
        if (e.key != from) continue;
        std::visit([&](const auto& v) { Put(*store, to, v); }, e.value);
        // Deleted only after the value stands under its new key. The store has changed by then, so
        // the loop over its entries ends at once.
        store->DeleteKey(from);
        return;
    }
}
