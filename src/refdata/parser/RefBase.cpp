/*
 * Reads typed values out of the row being loaded. LoadByLine must run first, since the getters
 * find cells through the static lineValue, which all row objects share, so only one row can be
 * loading at a time. An empty cell gives the type's default without a report, and a missing column
 * gives it with one.
 */
#include "refdata/parser/RefBase.h"

#include <cmath>
#include <optional>

using engine::Log;

void RefBase::LoadByLine(const RowMap& value, int _line) {
    lineValue = &value;
    line = _line;
}

// After ClearData lineValue is null, so a late read is reported like a missing column instead of
// following a stale pointer.
const std::string* RefBase::Cell(std::string_view key) const {
    if (lineValue) {
        auto it = lineValue->find(key);
        if (it != lineValue->end()) return &it->second;
    }
    Report(key, "");
    return nullptr;
}

void RefBase::Report(std::string_view key, std::string_view cellText) const {
    Log::Error(CellText::Format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}",
                                {TypeName(), std::to_string(line), key, cellText}));
}

void RefBase::LogEnumFailure(std::string_view key, std::string_view typeName, std::string_view cellText) {
    Log::Error(CellText::Format("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值",
                                {key, typeName, cellText}));
}

int RefBase::GetInt(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell || cell->empty()) return 0;
    return CellText::ParseInt(*cell).value_or(0);
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell || cell->empty()) return 0.0f;
    std::optional<float> value = CellText::ParseFloat(*cell);
    if (!value) return 0.0f;
    // nan and inf would spread through every sum they reach.
    if (std::isfinite(*value)) return *value;
    Report(key, *cell);
    return 0.0f;
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell || cell->empty()) return false;
    // Only the words true and false convert, so a cell of "1" is reported and read as false.
    if (std::optional<bool> value = CellText::ParseBool(*cell)) return *value;
    Report(key, *cell);
    return false;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = Cell(key);
    return cell ? *cell : std::string();
}
