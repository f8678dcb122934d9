/*
 * Converts between values and console text with to_chars and from_chars, which ignore the locale,
 * so a script reads the same on every machine. Compare builds on ParseNumber to decide whether two
 * texts are compared as numbers or as words.
 */
#include "app/console/ConsoleFormat.h"

#include <charconv>
#include <cmath>

std::string ConsoleFormat::Number(double value) {
    char buf[64];
    // to_chars writes no terminating zero, so the string is built from the end it returns.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::optional<double> ConsoleFormat::ParseNumber(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used: "12a", an empty text, a leading space or a leading plus sign
    // gives nullopt.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<int> ConsoleFormat::ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::pair<int, std::string>> ConsoleFormat::IndexAndField(const std::string& text) {
    auto dot = text.find('.');
    auto index = dot == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(0, dot));
    if (!index) return std::nullopt;
    return std::make_pair(*index, text.substr(dot + 1));
}

std::optional<bool> ConsoleFormat::Compare(const std::string& actual, const std::string& op,
                                           const std::string& expected) {
    auto a = ParseNumber(actual);
    auto e = ParseNumber(expected);
    if (a && e) {
        if (op == "==") return *a == *e;
        if (op == "!=") return *a != *e;
        if (op == "<") return *a < *e;
        if (op == "<=") return *a <= *e;
        if (op == ">") return *a > *e;
        if (op == ">=") return *a >= *e;
        // The tolerance grows with the larger side: 1000000 ~= 1000001 holds (1 against about
        // 1.000001), while 1000000 ~= 1000002 does not.
        if (op == "~=") return std::fabs(*a - *e) <= 1e-6 * std::max(std::fabs(*a), std::fabs(*e));
        return std::nullopt;
    }
    if (op == "==" || op == "~=") return actual == expected;
    if (op == "!=") return actual != expected;
    // Text has no order here, so these known operators give a failed check, not an unknown
    // operator.
    if (op == "<" || op == "<=" || op == ">" || op == ">=") return false;
    return std::nullopt;
}
