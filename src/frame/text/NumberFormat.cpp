/*
 * Writes numbers as text from decimal digits rather than by arithmetic on the double. A value
 * becomes a Digits, 15 significant ones for custom formats or the shortest exact ones for General;
 * custom formats then round those digits and lay them out by a parsed Pattern. NaN and infinities
 * are written by AppendSpecial beforehand, because the digit code expects finite values. The digit
 * helpers take magnitudes, and the sign is added by the code that writes the text.
 */
#include "frame/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kCustomDigits = 15;

// A decimal value as digits "d1 d2 d3 ..." meaning 0.d1d2d3... × 10^scale.
struct Digits {
    char d[40];
    int count = 0;
    int scale = 0;

    // Places outside the kept digits read as '0', so callers can pad on either side without
    // checks.
    char At(int i) const { return i >= 0 && i < count ? d[i] : '0'; }
    void StripTrailingZeros() {
        while (count > 0 && d[count - 1] == '0') --count;
        // Zero has one form, no digits and scale 0, and callers test count == 0 for it.
        if (count == 0) scale = 0;
    }
};

// Digits of |value| from a scientific text of to_chars ("1.2345e+07").
Digits ToDigits(const char* first, const char* last) {
    Digits out;
    const char* e = std::find(first, last, 'e');
    for (const char* p = first; p < e; ++p)
        if (*p != '.') out.d[out.count++] = *p;
    int exponent = 0;
    const char* q = e + 1;
    // from_chars accepts a minus sign but no plus.
    if (*q == '+') ++q;
    std::from_chars(q, last, exponent);
    // The text has one digit before its point and Digits has none, hence the one: "1.2345e+07"
    // becomes 12345 with scale 8.
    out.scale = exponent + 1;
    out.StripTrailingZeros();
    return out;
}

// Powers 10^0 .. 10^22: all exact in a double.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The 15 digits as one product by an exact power of ten; it differs from the exact digit
// string only right at a tie of the 15th digit. Works for 1e-7 <= magnitude < 1e15.
bool FastFifteen(double magnitude, Digits& out) {
    // Written as a negation so that NaN is refused too; zero also falls through to the slower path
    // in Significant.
    if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
    // The count of integer digits; below 1, the first digit's place.
    int scale = static_cast<int>(std::upper_bound(kPow10, kPow10 + kCustomDigits, magnitude) - kPow10);
    if (scale == 0)
        while (scale > -6 && magnitude < 1 / kPow10[1 - scale]) --scale;
    // 1234.5 has scale 4, so it is multiplied by 10^11 to the 15-digit 123450000000000. The lowest
    // scale, -6, needs 10^21, still inside the table.
    auto n = static_cast<std::uint64_t>(std::nearbyint(magnitude * kPow10[kCustomDigits - scale]));
    // 999.9999999999999 rounds to 10^15, one digit too many; it is cut to 15 digits and scale 3
    // becomes 4.
    if (n >= 1'000'000'000'000'000ULL) {  // rounded up to the next power of ten
        n /= 10;
        ++scale;
    }
    auto r = std::to_chars(out.d, out.d + sizeof out.d, n);
    out.count = static_cast<int>(r.ptr - out.d);
    // Should n have fewer than 15 digits, the scale drops by as many.
    out.scale = scale - (kCustomDigits - out.count);
    out.StripTrailingZeros();
    return true;
}

Digits Significant(double magnitude) {
    Digits fast;
    if (FastFifteen(magnitude, fast)) return fast;
    char buf[48];
    auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kCustomDigits - 1);
    return ToDigits(buf, r.ptr);
}

Digits Shortest(double magnitude) {
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return ToDigits(buf, r.ptr);
}

// The float overload matters: to_chars then finds the digits that are shortest for a float, not
// for its wider double.
Digits Shortest(float magnitude) {
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return ToDigits(buf, r.ptr);
}

// Keeps `keep` digits (counted from the first), rounding halves away from zero.
void RoundAt(Digits& n, int keep) {
    if (keep >= n.count) return;
    // The first digit lies more than one place past the last one shown, so even rounding up cannot
    // reach it and the result is zero.
    if (keep < 0) {
        n.count = 0;
        n.scale = 0;
        return;
    }
    bool up = n.d[keep] >= '5';
    n.count = keep;
    int i = keep - 1;
    // Carries leftwards through nines. With keep at 0 the loop does not run, and the step below
    // turns 0.05 at one decimal into 0.1.
    while (up && i >= 0) {
        if (n.d[i] == '9') {
            n.d[i--] = '0';
        } else {
            ++n.d[i];
            up = false;
        }
    }
    if (up) {  // 9.99 -> 10.0
        n.d[0] = '1';
        n.count = 1;
        ++n.scale;
    }
    n.StripTrailingZeros();
}

// The prefix and suffix are views into the format text, so a Pattern must not outlive it; those
// kept in Known point at literals.
struct Pattern {
    std::string_view prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool point = false, percent = false;
};

Pattern Parse(std::string_view format) {
    Pattern p;
    auto isNum = [](char c) { return c == '#' || c == '0' || c == '.'; };
    auto begin = std::find_if(format.begin(), format.end(), isNum);
    auto rend = std::find_if(format.rbegin(), format.rend(), isNum);
    // The base of the reverse iterator is one past the last placeholder, so [begin, end) is the
    // numeric part and the rest is prefix and suffix.
    auto end = rend.base();
    if (begin >= end) {
        p.prefix = format;
    } else {
        p.prefix = format.substr(0, begin - format.begin());
        p.suffix = format.substr(end - format.begin());
    }
    int intZeros = 0;
    bool seenZero = false;
    for (auto it = begin; it < end; ++it) {
        char c = *it;
        if (c == '.') {
            p.point = true;
        } else if (!p.point && c == '0') {
            seenZero = true;
            ++intZeros;
        } else if (!p.point && c == '#' && seenZero) {
            ++intZeros;  // "0#" still shows both places
        } else if (p.point && (c == '0' || c == '#')) {
            ++p.maxFrac;
            // The last '0' sets the minimum, so "0.0#" shows one or two decimals, while "0.#0"
            // shows two.
            if (c == '0') p.minFrac = p.maxFrac;
        }
    }
    p.minInt = intZeros;
    p.percent = format.find('%') != std::string_view::npos;
    return p;
}

// The big-number text's own formats skip the parse: every amount on screen uses one.
Pattern Known(std::string_view format) {
    static const Pattern kWhole = Parse("#0"), kTenths = Parse("#0.0"), kHundredths = Parse("#0.00");
    if (format.size() == 2 && format == "#0") return kWhole;
    if (format.size() == 4 && format == "#0.0") return kTenths;
    if (format.size() == 5 && format == "#0.00") return kHundredths;
    return Parse(format);
}

bool AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

// The exponent has a sign and at least two digits: 5 gives "E+05".
void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    exponent = std::abs(exponent);
    if (exponent < 10) out += '0';
    char buf[8];
    auto r = std::to_chars(buf, buf + sizeof buf, exponent);
    out.append(buf, r.ptr);
}

void AppendGeneral(std::string& out, bool negative, const Digits& n, int precision) {
    // Returning before the sign is written makes negative zero read "0".
    if (n.count == 0) {
        out += '0';
        return;
    }
    if (negative) out += '-';
    int maxDigits = std::max(n.count, precision);
    // The scale is one more than the decimal exponent. 0.0001 has scale -3 and stays fixed,
    // 0.00001 has -4 and reads "1E-05". More digits than the precision raise the upper limit, so
    // they are all written out.
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.d[0];
        if (n.count > 1) {
            out += '.';
            out.append(n.d + 1, n.count - 1);
        }
        AppendExponent(out, n.scale - 1);
        return;
    }
    if (n.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < n.scale; ++i) out += n.At(i);
    }
    if (n.count > n.scale) {
        out += '.';
        for (int i = n.scale; i < 0; ++i) out += '0';
        for (int i = std::max(n.scale, 0); i < n.count; ++i) out += n.d[i];
    }
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    std::string out;
    Append(out, value, format);
    return out;
}

void NumberFormat::Append(std::string& out, double value, std::string_view format) {
    if (AppendSpecial(out, value)) return;
    Pattern p = Known(format);
    Digits n = Significant(std::fabs(value));
    // Moving the scale multiplies by 100 without a rounding error: 0.256 keeps its digits and
    // becomes 25.6.
    if (p.percent && n.count > 0) n.scale += 2;
    // Integer places plus decimals is the count of digits to keep: 1234.567 in "#0.00" has scale
    // 4, keeps 6 and reads "1234.57".
    RoundAt(n, n.scale + p.maxFrac);

    // Tested after the rounding, so -0.001 in "#0.0" reads "0.0". The sign goes before the prefix.
    if (value < 0 && n.count > 0) out += '-';
    out += p.prefix;
    int intDigits = std::max(n.scale, 0);
    for (int i = intDigits; i < p.minInt; ++i) out += '0';
    for (int i = 0; i < intDigits; ++i) out += n.At(i);
    // The decimals left after rounding, held within the format's limits: 1.5 in "#0.00" has one
    // and is padded to "1.50".
    int fracShown = std::clamp(n.count - n.scale, p.minFrac, p.maxFrac);
    if (fracShown > 0) {
        out += '.';
        for (int i = 0; i < fracShown; ++i) out += n.At(n.scale + i);
    }
    out += p.suffix;
}

std::string NumberFormat::General(float value) {
    std::string out;
    if (AppendSpecial(out, value)) return out;
    AppendGeneral(out, std::signbit(value), Shortest(std::fabs(value)), 7);
    return out;
}

std::string NumberFormat::General(double value) {
    std::string out;
    if (AppendSpecial(out, value)) return out;
    AppendGeneral(out, std::signbit(value), Shortest(std::fabs(value)), 15);
    return out;
}
