#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the table loader: trimming, splitting, culture-free number parses and the
// "{0}" message format the loader's texts use.
class CellText {
public:
    static std::string_view Trim(std::string_view text);
    // Every piece between separators, empty pieces kept; an empty text gives one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // Whole-number parses: optional blanks around, optional sign, digits only, in range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    // Decimal parse with "." as the decimal point; exponents allowed.
    static std::optional<float> ParseFloat(std::string_view text);
    // "true" or "false" in any letter case, blanks around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // The loader's "{0}" messages filled with texts.
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
};
