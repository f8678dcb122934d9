#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/text/NumberNotation.h"

// The pieces of big-number text that do not come from the units table.
class NotationText {
public:
    // The setting's words: "suffix", "scientific", "engineering", "letters".
    static std::string_view Name(NumberNotation notation);
    static std::optional<NumberNotation> Parse(std::string_view name);
    // "1.23e45": one digit before the point, up to two after.
    static std::string Scientific(double num, bool round);
    // "e" followed by 3 × divisions.
    static std::string Exponent(int divisions);
    // K, M, B, T, then aa … az, ba … zz, aaa … for ever, so no amount runs out of letters.
    static std::string Letters(int divisions);
};
