/*
 * Parses a number text with optional grouping commas into a finite double. The text is trimmed,
 * freed of commas and read by from_chars, which ignores the locale; a failure is logged with its
 * reason and gives 0.
 */
#include "frame/text/NumberUtil.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The digits of an "en-US" number without its grouping commas (allowed before the point only).
bool Normalise(std::string_view s, std::string& out) {
    // from_chars takes no leading plus, so one is dropped here; a second makes the text fail
    // below.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    bool inInteger = true;
    for (char c : s) {
        if (c == '.' || c == 'e' || c == 'E') inInteger = false;
        if (c == ',') {
            // "1,234.5" becomes "1234.5", while "1.2,3" is refused. The size of the groups is not
            // checked.
            if (!inInteger) return false;
            continue;
        }
        out += c;
    }
    return !out.empty() && out.front() != '+';
}

bool ParseFinite(std::string_view str, double& value, const char*& failure) {
    std::string digits;
    failure = "Input string was not in a correct format.";
    if (!Normalise(Trim(str), digits)) return false;
    const char* end = digits.data() + digits.size();
    auto r = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        failure = "Value was either too large or too small for a Double.";
    if (r.ec != std::errc() || r.ptr != end) return false;
    // from_chars also reads "inf" and "nan", which are refused here.
    if (!std::isfinite(value)) {
        failure = "Value is not a finite number.";
        return false;
    }
    return true;
}

}  // namespace

bool NumberUtil::TryDoubleParse(std::string_view str, double& value) {
    const char* failure = nullptr;
    if (ParseFinite(str, value, failure)) return true;
    // ParseFinite may already have written a value, as 12 for "12abc", so it is reset.
    value = 0;
    engine::Log::Error(std::string(str) + " Error:" + failure);
    return false;
}
