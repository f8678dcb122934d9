#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/store/ISettingsStore.h"

namespace engine {

// Keeps every value in a map: the store of tests, and the cache in front of the save file.
class MemorySettingsStore : public ISettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    std::vector<StoreEntry> Entries() const override;
    // The stored value of `key`, or null.
    const StoreValue* Find(std::string_view key) const;
    void Save() override { RunWriters(); }
    void CommitFrame() override { RunWriters(); }

private:
    using Value = StoreValue;

    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
