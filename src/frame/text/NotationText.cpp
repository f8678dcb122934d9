/*
 * Gives the notations their stored words and builds the exponents and letters that follow big
 * numbers. Scientific formats a whole number text itself; Exponent and Letters return just the
 * ending for a count of divisions by a thousand.
 */
#include "frame/text/NotationText.h"

#include <array>
#include <cmath>

#include "frame/text/NumberFormat.h"

namespace {

// The position of a word is the value of its NumberNotation member, which Name and Parse both rely
// on, so the two orders must match.
constexpr std::array<std::string_view, 4> kNames{"suffix", "scientific", "engineering", "letters"};

// Strips trailing "0"s, then the decimal point when reached.
void StripZeros(std::string& s) {
    // The first character always stays, so "0" survives; "1.50" becomes "1.5" and "2.00" becomes
    // "2".
    std::size_t end = s.size();
    while (end > 1 && s[end - 1] == '0') --end;
    if (end > 1 && s[end - 1] == '.') --end;
    s.resize(end);
}

}  // namespace

std::string_view NotationText::Name(NumberNotation notation) {
    auto index = static_cast<std::size_t>(notation);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<NumberNotation> NotationText::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<NumberNotation>(i);
    return std::nullopt;
}

std::string NotationText::Scientific(double num, bool round) {
    // The number must be above zero, as log10 has no finite result otherwise.
    int exponent = static_cast<int>(std::floor(std::log10(num)));
    double mantissa = num / std::pow(10.0, exponent);
    // 9.996 would print as "10"; carry it into the exponent instead.
    if (mantissa >= (round ? 9.5 : 9.995)) {
        // 9.996e45 becomes 0.9996e46, which formats as "1.00" and ends as "1e46". In the rounded
        // form an uncarried "10" would even be stripped to "1".
        mantissa /= 10;
        ++exponent;
    }
    std::string s = NumberFormat::Format(mantissa, round ? "0" : "#0.00");
    StripZeros(s);
    return s + "e" + std::to_string(exponent);
}

std::string NotationText::Exponent(int divisions) { return "e" + std::to_string(3 * divisions); }

std::string NotationText::Letters(int divisions) {
    static constexpr std::array<const char*, 4> kFirst{"K", "M", "B", "T"};
    if (divisions <= 0) return "";
    if (divisions <= 4) return kFirst[static_cast<std::size_t>(divisions - 1)];
    // Two letters first (676 of them), then three, and so on.
    long long k = divisions - 5;
    int length = 2;
    long long block = 26 * 26;
    // Skips whole blocks of names: 5 divisions give k = 0 and "aa", 31 give k = 26 and "ba", 681
    // use up the 676 pairs and give "aaa".
    while (k >= block) {
        k -= block;
        ++length;
        block *= 26;
    }
    std::string letters(static_cast<std::size_t>(length), 'a');
    for (int i = length - 1; i >= 0; --i) {
        letters[static_cast<std::size_t>(i)] = static_cast<char>('a' + k % 26);
        k /= 26;
    }
    return letters;
}
