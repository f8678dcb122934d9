#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "frame/core/EnumNames.h"
#include "refdata/parser/CellText.h"

// Designers write enumeration cells as member names in any letter case, or as numbers.
template <NamedEnum E>
std::optional<E> ParseEnumCell(std::string_view text) {
    std::string_view s = CellText::Trim(text);
    const auto& names = EnumNameTable<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (CellText::EqualsIgnoreCase(names[i], s)) return EnumNameTable<E>::values[i];
    }
    if (std::optional<int> number = CellText::ParseInt(s)) return static_cast<E>(*number);
    return std::nullopt;
}
