/*
 * Keeps amounts finite and converts them to and from text and the save. Finite is the first step
 * for amounts, gains and text, while Price treats bad values differently.
 */
#include "economy/Money.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "frame/save/LocalSave.h"
#include "frame/text/NumberUtil.h"
#include "platform/core/Log.h"

double Money::Round(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value) + 0.0;  // + 0.0 turns -0 into 0
}

double Money::Finite(double value) {
    // Infinities become the largest finite double of the same sign.
    constexpr double kMax = std::numeric_limits<double>::max();
    if (std::isnan(value)) {
        engine::Log::Error("an amount was not a number; 0 is used");
        return 0;
    }
    return value > kMax ? kMax : value < -kMax ? -kMax : value;
}

double Money::Amount(double value) {
    double finite = Finite(value);
    return finite > 0 ? Round(finite) : 0.0;
}

// Keeps fractions, unlike Amount: 8.4 stays 8.4 here and becomes 8 there.
double Money::Gain(double value) {
    double finite = Finite(value);
    return finite > 0 ? finite : 0.0;
}

double Money::Price(double value) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // NaN becomes the highest price, not 0, so a failed calculation never makes something free.
    if (std::isnan(value) || value > kMax) return kMax;
    return value > 0 ? value : 0.0;
}

std::string Money::ToText(double value) {
    std::string text;
    ToText(value, text);
    return text;
}

void Money::ToText(double value, std::string& out) {
    // The largest double has 309 digits before the point, so the text fits with its sign.
    char buffer[400];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, Round(Finite(value)), std::chars_format::fixed, 0);
    out.assign(buffer, result.ptr);
}

double Money::Parse(std::string_view text) {
    double value = 0;
    NumberUtil::TryDoubleParse(text, value);
    return value;
}

double Money::Read(std::string_view key) {
    double value = Parse(LocalSave::GetString(key, "0"));
    // NaN fails this test too and ends as 0.
    if (value >= 0) return Round(value);
    engine::Log::Error("stored amount " + std::string(key) + " is negative: " + std::to_string(value) +
                       "; 0 is used");
    return 0;
}
