#include "economy/Money.h"

#include <charconv>
#include <cmath>

#include "frame/Util.h"

double Money::Round(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value) + 0.0;  // + 0.0 turns -0 into 0
}

std::string Money::ToText(double value) {
    std::string text;
    ToText(value, text);
    return text;
}

void Money::ToText(double value, std::string& out) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, Round(value), std::chars_format::fixed, 0);
    out.assign(buffer, result.ptr);
}

double Money::Parse(std::string_view text) {
    double value = 0;
    Util::TryDoubleParse(text, value);
    return value;
}
