#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/store/StoreEntry.h"

namespace engine {

class SqliteStatement;

// Every row of a save carries a checksum of its key, type and value, so damage that SQLite's
// own check lets through (a flipped bit in a value or a type name, a hand edit) is seen at open.
class SaveRowSum {
public:
    static std::int64_t Of(std::string_view key, const StoreValue& value);
    // The type name a value is stored under: "int", "float" or "string".
    static std::string_view TypeOf(const StoreValue& value);
    // The value of a row as (type, value) columns give it; nothing for a type that is not
    // ours or an int out of range.
    static std::optional<StoreValue> Read(const SqliteStatement& row, int typeColumn, int valueColumn);
};

}  // namespace engine
