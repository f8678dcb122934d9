/*
 * Turns a stored value into the number that guards its row, and a row's columns back into a typed
 * value. The sum is a CRC-32 run through key, type name and value text in turn, so it changes when
 * a value moves to another key or type.
 */
#include "platform/store/SaveRowSum.h"

#include <zlib.h>

#include <charconv>
#include <limits>
#include <string>

#include "platform/store/SqliteStatement.h"

namespace engine {

namespace {
// What the sum covers of a value: one canonical text per type.
std::string TextOf(const StoreValue& value) {
    // Floats are widened to double before printing, the form they are stored in, so a value gives
    // the same digits before writing and after reading: 0.1f prints as 0.10000000149011612 both
    // times.
    char digits[64];
    if (auto* i = std::get_if<int>(&value))
        return {digits, std::to_chars(digits, digits + sizeof digits, *i).ptr};
    if (auto* f = std::get_if<float>(&value))
        return {digits, std::to_chars(digits, digits + sizeof digits, static_cast<double>(*f)).ptr};
    return std::get<std::string>(value);
}

uLong Add(uLong crc, std::string_view text) {
    return crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
}
}  // namespace

std::int64_t SaveRowSum::Of(std::string_view key, const StoreValue& value) {
    uLong crc = Add(crc32(0, nullptr, 0), key);
    // The separator marks where one part ends, so characters cannot slide between key and type
    // unnoticed.
    crc = Add(crc, std::string_view("\x1f", 1));
    crc = Add(crc, TypeOf(value));
    crc = Add(crc, std::string_view("\x1f", 1));
    return static_cast<std::int64_t>(Add(crc, TextOf(value)));
}

std::string_view SaveRowSum::TypeOf(const StoreValue& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

std::optional<StoreValue> SaveRowSum::Read(const SqliteStatement& row, int typeColumn, int valueColumn) {
    std::string_view type = row.ColumnText(typeColumn);
    if (type == "int") {
        std::int64_t value = row.ColumnInt64(valueColumn);
        // The column is read as 64 bits so that a value too big for an int is refused, not cut:
        // 4294967297 would otherwise pass as 1.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return StoreValue(static_cast<int>(value));
    }
    if (type == "float") return StoreValue(static_cast<float>(row.ColumnDouble(valueColumn)));
    if (type == "string") return StoreValue(std::string(row.ColumnText(valueColumn)));
    return std::nullopt;
}

}  // namespace engine
