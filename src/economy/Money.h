#pragma once

#include <string>
#include <string_view>

// Amounts of money (cash, diamonds, factory coin, gains, costs) are doubles kept as whole
// numbers and stored as whole-number text. No amount is ever NaN, infinite or negative: sums
// saturate at the largest finite double.
class Money {
public:
    // Nearest whole number; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double Round(double value);
    // NaN becomes 0 (with an error line), the infinities the largest finite doubles.
    static double Finite(double value);
    // What a balance may hold: finite, never below 0, rounded as above.
    static double Amount(double value);
    // A gain or an income: finite and never below 0, not rounded.
    static double Gain(double value);
    // A price: never below 0; NaN or past the largest amount costs the largest amount, so a
    // broken price is never free.
    static double Price(double value);
    // The whole-number text of an amount ("0" format: no decimals, no grouping); the value
    // is rounded first, so the text reads back to exactly what memory holds.
    static std::string ToText(double value);
    // The same text written into `out`, reusing its storage (the autosave calls this often).
    static void ToText(double value, std::string& out);
    // A stored amount; text that is not a number reads as 0 (with the parser's error line).
    static double Parse(std::string_view text);
    // The amount stored under `key` (default "0"); a negative one reads as 0 with an error line.
    static double Read(std::string_view key);
};
