// The browser build's float charconv against the standard's contract: run under node by
// tests/web/run.sh (it has no GoogleTest); prints each mismatch and exits 1 on any.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// Mismatches are counted and do not stop the run, so one run lists them all and `main` turns the
// count into the exit code.
int failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
}

// `T` stays float or double, so 0.1f prints with the float's own shortest digits; widened to
// double it would come out as 0.10000000149011612. An empty format picks the plain overload, and a
// negative precision the one that takes a format alone.
template <typename T>
std::string Print(T v, std::chars_format f = std::chars_format{}, int precision = -1) {
    char buf[64];
    std::to_chars_result r = f == std::chars_format{} ? std::to_chars(buf, buf + sizeof buf, v)
                             : precision < 0          ? std::to_chars(buf, buf + sizeof buf, v, f)
                                                      : std::to_chars(buf, buf + sizeof buf, v, f, precision);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : "error";
}

struct Parsed {
    double value;
    std::errc ec;
    long used;
};

// `start` shows whether a failed parse left the value alone: `from_chars` must not write on an
// error, so 7 has to come back.
Parsed Read(const char* text, double start = 7) {
    double v = start;
    auto r = std::from_chars(text, text + std::strlen(text), v);
    return {v, r.ec, r.ptr - text};
}

void Reading() {
    // Parsing takes the longest valid prefix: "12abc" stops after 2 characters, and "0x10" reads 0
    // and stops at the x. A leading plus or space is refused, while "1e500" is out of range yet
    // still uses up its 5 characters.
    struct Case {
        const char* text;
        double value;
        std::errc ec;
        long used;
    } cases[] = {
        {"1.5", 1.5, std::errc(), 3},
        {"-0.25e2", -25, std::errc(), 7},
        {"12abc", 12, std::errc(), 2},
        {"inf", INFINITY, std::errc(), 3},
        {"+1", 7, std::errc::invalid_argument, 0},
        {" 1", 7, std::errc::invalid_argument, 0},
        {"", 7, std::errc::invalid_argument, 0},
        {"abc", 7, std::errc::invalid_argument, 0},
        {"0x10", 0, std::errc(), 1},
        {"1e500", 7, std::errc::result_out_of_range, 5},
    };
    for (const Case& c : cases) {
        Parsed p = Read(c.text);
        Check(p.ec == c.ec && p.used == c.used &&
                  (p.value == c.value || (std::isnan(p.value) && std::isnan(c.value))),
              std::string("from_chars \"") + c.text + "\" gave " + std::to_string(p.value) + " after " +
                  std::to_string(p.used));
    }
    // NaN never equals itself, so it is checked with `isnan` outside the table.
    Parsed nan = Read("nan");
    Check(std::isnan(nan.value) && nan.used == 3, "from_chars nan");
    // 3.5e39 fits a double but lies above the float limit of about 3.4e38, so the range has to be
    // judged by the target type.
    float f = 0;
    const std::string big = "3.5e39";
    auto r = std::from_chars(big.data(), big.data() + big.size(), f);
    Check(r.ec == std::errc::result_out_of_range && f == 0, "from_chars float out of range keeps the value");
}

void Writing() {
    // Without a format the shorter notation wins: 123456 stays plain because 1.23456e+05 is
    // longer. Exact ties go to the even digit, so 12345 with three decimals gives 1.234e+04, 2.5
    // gives 2 and 0.125 gives 0.12.
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {Print(0.1), "0.1"},
        {Print(1e21), "1e+21"},
        {Print(123456.0), "123456"},
        {Print(1e-7), "1e-07"},
        {Print(-2.5), "-2.5"},
        {Print(0.0), "0"},
        {Print(-0.0), "-0"},
        {Print(0.1f), "0.1"},
        {Print(1e100), "1e+100"},
        {Print(5e-324), "5e-324"},
        {Print(INFINITY), "inf"},
        {Print(100.0), "100"},
        {Print(1234.5, std::chars_format::scientific), "1.2345e+03"},
        {Print(1e5, std::chars_format::fixed), "100000"},
        {Print(12345.0, std::chars_format::scientific, 3), "1.234e+04"},
        {Print(2.5, std::chars_format::fixed, 0), "2"},
        {Print(0.125, std::chars_format::fixed, 2), "0.12"},
    };
    for (const Case& c : cases) Check(c.got == c.want, "to_chars gave " + c.got + ", not " + c.want);
    // Three characters cannot hold the six of 123.25, so the call has to report an error and not a
    // cut-off number.
    char small[3];
    Check(std::to_chars(small, small + sizeof small, 123.25).ec == std::errc::value_too_large,
          "to_chars too small");
}

}  // namespace

int main() {
    Reading();
    Writing();
    std::printf("%s\n", failures ? "charconv check failed" : "charconv check passed");
    return failures ? 1 : 0;
}
