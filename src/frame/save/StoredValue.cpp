/*
 * Reads ints and time stamps through LocalSave and checks them against a range. A bad value is
 * logged and replaced in the result only; nothing here writes the store.
 */
#include "frame/save/StoredValue.h"

#include <climits>
#include <string>

#include "frame/save/LocalSave.h"
#include "platform/core/Log.h"

int StoredValue::ReadInt(std::string_view key, int defaultValue) {
    return LocalSave::GetInt(key, defaultValue);
}

void StoredValue::LogOutOfRange(std::string_view key, long long value, long long safe) {
    engine::Log::Error("stored " + std::string(key) + " is out of range: " + std::to_string(value) + "; " +
                       std::to_string(safe) + " is used");
}

int StoredValue::Int(std::string_view key, int defaultValue, int lo, int hi) {
    int value = ReadInt(key, defaultValue);
    if (value >= lo && value <= hi) return value;
    // With bounds 0 and 32, a stored 40 reads as 32 and -3 as 0.
    int safe = value < lo ? lo : hi;
    LogOutOfRange(key, value, safe);
    return safe;
}

int StoredValue::Count(std::string_view key, int defaultValue) { return Int(key, defaultValue, 0, INT_MAX); }

std::int64_t StoredValue::Stamp(std::string_view key) {
    std::int64_t value = LocalSave::GetTimeStamp(key);
    if (value >= 0 && value <= kMaxStamp) return value;
    LogOutOfRange(key, value, 0);
    return 0;
}

// The test comes before the addition because overflowing an int is undefined.
int StoredValue::Increment(int n) { return n == INT_MAX ? n : n + 1; }
