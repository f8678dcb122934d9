/*
 * Typed reads and writes over one ordered map whose values carry their own type. Reads go through
 * Find and then ask for exactly one type, so a key stored as another type yields the caller's
 * default. Writes end in Put, which may change a key's type, except when a text replaces a text.
 */
#include "platform/store/MemorySettingsStore.h"

namespace engine {

// No conversion takes place: after SetFloat(key, 2.0f), GetInt(key, 7) returns 7, though
// HasKey(key) is true.
int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    // Rewriting a text in place keeps its storage: the autosave rewrites the same keys each second.
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* stored = std::get_if<std::string>(&it->second)) {
            stored->assign(value);
            return;
        }
    }
    Put(key, std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<StoreEntry> MemorySettingsStore::Entries() const {
    std::vector<StoreEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

// Looks up by view first, so a std::string key is built only for a new entry.
void MemorySettingsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

// The pointer survives changes to other keys, since map nodes do not move, but dangles once this
// key is deleted.
const MemorySettingsStore::Value* MemorySettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
