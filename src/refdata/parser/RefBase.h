#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "refdata/parser/CellText.h"
#include "frame/core/TypeName.h"
#include "refdata/parser/EnumCell.h"
#include "refdata/parser/TableInfo.h"

// Base of every design-table row. A row reads its cells one at a time from the row being
// loaded; a bad cell is reported with the table, line and column and takes its default.
class RefBase {
public:
    virtual ~RefBase() = default;

    // Name of the key column.
    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Remembers the row and its line; row classes call this first, then read their columns.
    virtual void LoadByLine(const RowMap& value, int line);
    // Class name used in messages ("RefFloor").
    virtual std::string TypeName() const { return "RefBase"; }

    void ClearData() { lineValue = nullptr; }

    // Converts one text to T (int, int64, float, bool, string or a named enumeration); logs
    // and gives nothing when it does not convert.
    template <typename T>
    static std::optional<T> ParseValue(std::string_view value);

    // The row currently being loaded; only valid inside LoadByLine.
    static inline const RowMap* lineValue = nullptr;
    int line = 0;

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    template <NamedEnum E>
    E GetEnum(std::string_view key) const;

    // A cell of ";"-separated values.
    template <typename T>
    std::vector<T> GetList(std::string_view key) const;
    // Any text of `separator`-separated values.
    template <typename T>
    std::vector<T> GetList(std::string_view orgi, char separator) const;

private:
    // Logs the bad cell of `key`.
    void Report(std::string_view key, std::string_view cellText) const;
    // The cell of `key`, or nothing (and a report) when the row lacks the column.
    const std::string* Cell(std::string_view key) const;

    template <typename T>
    static std::optional<T> ParseTrimmed(std::string_view s, std::string& failure);
    template <typename T>
    static std::string ValueTypeName();
    static void LogEnumFailure(std::string_view key, std::string_view typeName, std::string_view cellText);
};

template <typename T>
std::string RefBase::ValueTypeName() {
    if constexpr (std::is_enum_v<T>) {
        return TypeNameOf<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<T, int>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "Int64";
    } else {
        static_assert(std::is_same_v<T, float>,
                      "ParseValue converts int, int64, float, bool, string and enums");
        return "Single";
    }
}

template <typename T>
std::optional<T> RefBase::ParseTrimmed(std::string_view s, std::string& failure) {
    failure = "Input string was not in a correct format.";
    if constexpr (std::is_enum_v<T>) {
        failure = "Requested value '" + std::string(s) + "' was not found.";
        return ParseEnumCell<T>(s);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(s);
    } else if constexpr (std::is_same_v<T, bool>) {
        failure = "String '" + std::string(s) + "' was not recognized as a valid Boolean.";
        return CellText::ParseBool(s);
    } else if constexpr (std::is_same_v<T, int>) {
        return s.empty() ? std::optional<int>(0) : CellText::ParseInt(s);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return CellText::ParseInt64(s);
    } else {
        return s.empty() || s == "0" ? std::optional<float>(0.0f) : CellText::ParseFloat(s);
    }
}

template <typename T>
std::optional<T> RefBase::ParseValue(std::string_view value) {
    std::string typeName = ValueTypeName<T>();  // also refuses unsupported types at compile time
    if (value.empty()) return T{};
    std::string failure;
    std::optional<T> result = ParseTrimmed<T>(CellText::Trim(value), failure);
    if (!result) {
        engine::Log::Error(
            CellText::Format("ParseValue type:{0}, value:{1}, failed: {2}", {typeName, value, failure}));
    }
    return result;
}

template <NamedEnum E>
E RefBase::GetEnum(std::string_view key) const {
    const std::string* cell = Cell(key);
    std::string_view text = cell ? std::string_view(*cell) : std::string_view();
    if (cell && text.empty()) return E{};
    if (std::optional<E> value = ParseEnumCell<E>(text)) return *value;
    LogEnumFailure(key, TypeNameOf<E>(), text);
    return E{};
}

template <typename T>
std::vector<T> RefBase::GetList(std::string_view key) const {
    std::vector<T> list;
    const std::string* cell = Cell(key);
    if (!cell || cell->empty()) return list;
    for (std::string_view piece : CellText::Split(*cell, ';')) {
        std::optional<T> value = ParseValue<T>(piece);
        if (!value) Report(key, *cell);
        list.push_back(value.value_or(T{}));
    }
    return list;
}

template <typename T>
std::vector<T> RefBase::GetList(std::string_view orgi, char separator) const {
    std::vector<T> list;
    if (orgi.empty()) {
        engine::Log::Error(CellText::Format("原字符串{0}：为空", {orgi}));
        return list;
    }
    for (std::string_view piece : CellText::Split(orgi, separator)) {
        std::optional<T> value = ParseValue<T>(piece);
        if (!value) engine::Log::Error(CellText::Format("字符串转换失败,原字符串为{0}", {orgi}));
        list.push_back(value.value_or(T{}));
    }
    return list;
}
