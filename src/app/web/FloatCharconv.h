/*
 * Parsing copies the character range into a terminated string, lets strtod or strtof read it, and
 * maps the length consumed back onto the caller's range. Formatting without a precision goes
 * through Shortest, which finds the digits once and lays them out in fixed or scientific form;
 * with a precision, Printf leaves the digits to snprintf. Both end in Put, which alone writes to
 * the caller's buffer. The functions keep no state between calls, apart from errno.
 */
#pragma once
// Emscripten's libc++ (13) has std::from_chars and std::to_chars for integers only; the
// browser build force-includes this header so the game's float and double texts compile
// unchanged. Same contracts as the standard's (from_chars: no leading space or '+', out of
// range keeps the value; to_chars: shortest round trip, or printf's digits with a precision),
// on strtod and snprintf in the C locale, the only locale the browser build has.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Opens the library's own std namespace, so the overloads join the integer ones and can name its
// result types unqualified.
_LIBCPP_BEGIN_NAMESPACE_STD

namespace barnstack_web {

// `parse` is strtod or strtof. The checks before it refuse a leading '+' or blank, which those
// functions would accept, also after the minus sign. On failure `value` stays untouched.
template <typename T, typename Parse>
from_chars_result FloatFromChars(const char* first, const char* last, T& value, chars_format format,
                                 Parse parse) {
    from_chars_result fail{first, errc::invalid_argument};
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || *p == ' ' || *p == '+' || *p == '\t' || *p == '\n') return fail;
    // strtod would read "0x" as hexadecimal, which only chars_format::hex asks for.
    if (format != chars_format::hex && last - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        // "0x1F" yields 0 and stops at the 'x'; "-0x1F" yields -0 and stops there too.
        value = first[0] == '-' ? -T(0) : T(0);
        return {p + 1, errc()};
    }
    std::string text(first, last);
    // The caller's hexadecimal text has no prefix but strtod needs one, so it goes in after any
    // sign: "-1f" becomes "-0x1f". The two added characters are taken off `used` again below.
    if (format == chars_format::hex) text.insert(static_cast<std::size_t>(p - first), "0x");
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for this call's.
    errno = 0;
    T parsed = parse(text.c_str(), &end);
    std::ptrdiff_t used = end - text.c_str();
    if (used == 0) return fail;
    if (format == chars_format::hex) used -= 2;
    const char* stop = first + used;
    // ERANGE may also come with a subnormal result, which is still usable; only overflow to
    // infinity or underflow to zero is reported.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == T(0))) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

// Writes the whole text or nothing, and no terminating zero; the returned pointer marks the end.
inline to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}

// The fewest significant digits that read back as `value` (positive, finite), and the
// decimal exponent of the first.
template <typename T>
std::string ShortestDigits(T value, int& exponent) {
    char buf[64];
    // Tries one digit more each time until the text reads back equal; 17 always suffice for a
    // double. 1500 fails as "2e+03" and passes as "1.5e+03", giving digits "15" and exponent 3. A
    // float is read back with strtof, so 0.1f stops at one digit.
    for (int digits = 1;; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buf, nullptr))
                                            : static_cast<T>(std::strtod(buf, nullptr));
        if (back == value || digits >= 17) break;
    }
    const char* e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    std::string d;
    for (const char* p = buf; p != e; ++p)
        if (*p != '.') d += *p;
    return d;
}

// Digits "15" with exponent 3 give "1.5e+03"; the exponent has at least two digits, as printf
// writes it.
inline std::string Scientific(const std::string& d, int exponent) {
    std::string s(1, d[0]);
    if (d.size() > 1) s += "." + d.substr(1);
    char e[8];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return s + e;
}

// The exponent places the point: "15" with -2 gives "0.015", "15" with 3 gives "1500", and "125"
// with 1 gives "12.5".
inline std::string Fixed(const std::string& d, int exponent) {
    int n = static_cast<int>(d.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + d;
    if (exponent >= n - 1) return d + std::string(static_cast<std::size_t>(exponent - n + 1), '0');
    return d.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           d.substr(static_cast<std::size_t>(exponent + 1));
}

template <typename T>
to_chars_result Shortest(char* first, char* last, T value, chars_format format, bool plain) {
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Put(first, last, sign + "nan");
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    if (value == T(0)) return Put(first, last, sign + (format == chars_format::scientific ? "0e+00" : "0"));
    if (format == chars_format::hex) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", static_cast<double>(value));
        std::string h = buf;
        // snprintf has already written the sign, so `sign` is not added here: -3 goes from
        // "-0x1.8p+1" to "-1.8p+1".
        return Put(first, last, h.erase(h.find("0x"), 2));
    }
    int exponent = 0;
    std::string d = ShortestDigits(std::fabs(value), exponent);
    std::string sci = Scientific(d, exponent);
    std::string fix = Fixed(d, exponent);
    std::string text;
    // The shorter form wins and a tie goes to fixed: 10000 stays "10000" against "1e+04", while
    // 100000 becomes "1e+05".
    if (plain) text = fix.size() <= sci.size() ? fix : sci;
    else if (format == chars_format::scientific) text = sci;
    else if (format == chars_format::fixed) text = fix;
    else text = (exponent < -4 || exponent >= static_cast<int>(d.size())) ? sci : fix;  // %g's rule
    return Put(first, last, sign + text);
}

inline to_chars_result Printf(char* first, char* last, double value, chars_format format, int precision) {
    const char* pattern = format == chars_format::scientific ? "%.*e"
                          : format == chars_format::fixed    ? "%.*f"
                          : format == chars_format::hex      ? "%.*a"
                                                             : "%.*g";
    // The first call only measures. The second writes the digits, and its terminator falls on the
    // string's own closing zero.
    int n = std::snprintf(nullptr, 0, pattern, precision, value);
    std::string text(static_cast<std::size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, precision, value);
    if (format == chars_format::hex) {
        if (auto x = text.find("0x"); x != std::string::npos) text.erase(x, 2);
    }
    return Put(first, last, text);
}

}  // namespace barnstack_web

inline to_chars_result to_chars(char* first, char* last, double value) {
    return barnstack_web::Shortest(first, last, value, chars_format::general, true);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return barnstack_web::Shortest(first, last, value, chars_format::general, true);
}
// Naming a format turns off the choice by length, even for general: 1500 gives "1.5e+03" here but
// "1500" from the overloads above.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return barnstack_web::Shortest(first, last, value, format, false);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return barnstack_web::Shortest(first, last, value, format, false);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return barnstack_web::Printf(first, last, value, format, precision);
}
// Widening a float to double is exact, so the digits printed are those of the float itself.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return barnstack_web::Printf(first, last, value, format, precision);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return barnstack_web::FloatFromChars(first, last, value, format,
                                         [](const char* s, char** e) { return std::strtod(s, e); });
}

// strtof rounds once, straight to float, and reports float's own range; strtod followed by a cast
// could round twice.
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    return barnstack_web::FloatFromChars(first, last, value, format,
                                         [](const char* s, char** e) { return std::strtof(s, e); });
}

_LIBCPP_END_NAMESPACE_STD
