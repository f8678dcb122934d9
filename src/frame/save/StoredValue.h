#pragma once

#include <cstdint>
#include <string_view>

#include "frame/core/EnumNames.h"

// Stored values read against their valid range, one reader per kind of value. A value outside
// its range is logged as an error and replaced by a safe one, so a damaged or edited save never
// reaches the arithmetic. Amounts of money are read by Money::Read.
class StoredValue {
public:
    // The highest animal card a save may hold.
    static constexpr int kMaxCard = 32;
    // Time stamps lie between 1970 and the end of the year 9999.
    static constexpr std::int64_t kMaxStamp = 253402300799;

    // An int in [lo, hi]; outside it, the nearest bound.
    static int Int(std::string_view key, int defaultValue, int lo, int hi);
    // A level from 0 to `max`.
    static int Level(std::string_view key, int max, int defaultValue = 0) {
        return Int(key, defaultValue, 0, max);
    }
    // A count (adverts, minutes, hires, charges, clicks): never negative.
    static int Count(std::string_view key, int defaultValue = 0);
    // An animal card: 0 (none) to kMaxCard.
    static int Card(std::string_view key, int defaultValue = 0) {
        return Int(key, defaultValue, 0, kMaxCard);
    }
    // Seconds since 1970; outside [0, kMaxStamp] reads as 0 (never set).
    static std::int64_t Stamp(std::string_view key);
    // An enumeration stored as its int; a value without a member reads as `defaultValue`.
    template <NamedEnum E>
    static E Enum(std::string_view key, E defaultValue);

    // n + 1 for counts, staying at the largest int.
    static int Increment(int n);

private:
    static int ReadInt(std::string_view key, int defaultValue);
    static void LogOutOfRange(std::string_view key, long long value, long long safe);
};

template <NamedEnum E>
E StoredValue::Enum(std::string_view key, E defaultValue) {
    int stored = ReadInt(key, static_cast<int>(defaultValue));
    for (E member : EnumNameTable<E>::values)
        if (static_cast<int>(member) == stored) return member;
    LogOutOfRange(key, stored, static_cast<int>(defaultValue));
    return defaultValue;
}
