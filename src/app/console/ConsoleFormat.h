#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// How the console writes values and compares them in `expect`.
class ConsoleFormat {
public:
    // Shortest text that reads back to the same double ("1.5", "100", "1e+300").
    static std::string Number(double value);
    static std::string Bool(bool value) { return value ? "true" : "false"; }
    // Numbers compare numerically when both sides parse; otherwise as text (== and != only).
    // `~=` accepts a relative difference up to 1e-6. nullopt for an unknown operator.
    static std::optional<bool> Compare(const std::string& actual, const std::string& op,
                                       const std::string& expected);
    static std::optional<double> ParseNumber(const std::string& text);
    // A whole number in decimal, the whole text and nothing else.
    static std::optional<int> ParseInt(std::string_view text);
    // "12.level" -> (12, "level"): the number before the first dot and the rest.
    static std::optional<std::pair<int, std::string>> IndexAndField(const std::string& text);
};
