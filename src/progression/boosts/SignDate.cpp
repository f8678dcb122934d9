/*
 * Converts between calendar dates and local seconds, where a date is worth its day number times
 * 86400. Today builds such a value from the device clock, Text writes one out, and Parse reads one
 * back through a Reader that consumes the text from the front. Since the value comes from local
 * calendar fields and not from the UTC stamp, neighbouring dates stay 86400 apart even across a
 * daylight saving change.
 */
#include "progression/boosts/SignDate.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "frame/save/TimeMgr.h"

namespace {

using namespace std::chrono;

// Days since 1970-01-01, so 1970-02-01 gives 31. The month must be within 1 to 12, as the
// conversion is unspecified otherwise.
std::int64_t DayNumber(int year, unsigned month, unsigned day) {
    return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)))
        .time_since_epoch()
        .count();
}

bool ValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // Settles month lengths and leap years: 2/29/2024 passes, 2/29/2023 does not.
    return year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)).ok();
}

// Reads the text from the front; every step consumes what it matched.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    // Digits past maxDigits stay in the text and make the next step fail: "123/4" reads 12, then
    // meets 3 where a slash is due. The callers ask for 4 digits at most, so the value fits an
    // int.
    bool Number(int& value, std::size_t maxDigits) {
        std::size_t n = 0;
        while (n < text_.size() && n < maxDigits && text_[n] >= '0' && text_[n] <= '9') ++n;
        if (n == 0) return false;
        std::from_chars(text_.data(), text_.data() + n, value);
        text_.remove_prefix(n);
        return true;
    }
    bool Char(char c) {
        if (text_.empty() || text_.front() != c) return false;
        text_.remove_prefix(1);
        return true;
    }
    void Blanks() {
        while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
    }
    // "AM" or "PM" in any case: 0, 12, or none.
    std::optional<int> Half() {
        // Both letters are checked before anything is consumed, so without a match ReadTime goes
        // on with the hour as 24-hour time.
        if (text_.size() < 2 || (text_[1] != 'M' && text_[1] != 'm')) return std::nullopt;
        char c = text_[0];
        if (c != 'A' && c != 'a' && c != 'P' && c != 'p') return std::nullopt;
        text_.remove_prefix(2);
        return (c == 'P' || c == 'p') ? 12 : 0;
    }
    bool Done() const { return text_.empty(); }

private:
    std::string_view text_;
};

// "h:mm:ss AM", "h:mm AM" or the 24-hour "H:mm:ss"; seconds into the day.
std::optional<std::int64_t> ReadTime(Reader& in) {
    int hour = 0, minute = 0, second = 0;
    if (!in.Number(hour, 2) || !in.Char(':') || !in.Number(minute, 2)) return std::nullopt;
    // Seconds may be left out, but a second colon must have digits after it.
    if (in.Char(':') && !in.Number(second, 2)) return std::nullopt;
    in.Blanks();
    if (auto half = in.Half()) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // Hour 12 counts as 0 before the half is added: 12 AM gives 0, 12 PM gives 12 and 3 PM
        // gives 15.
        hour = hour % 12 + *half;
    }
    in.Blanks();
    if (!in.Done() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

}  // namespace

std::int64_t SignDate::Today() {
    std::time_t now = static_cast<std::time_t>(TimeMgr::Instance().GetTimeStamp(true));
    std::tm local{};
    localtime_r(&now, &local);
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * Day;
}

std::string SignDate::Text(std::int64_t localSeconds) {
    // Rounds down before 1970 too: for -1 the quotient is 0 and the remainder negative, so days is
    // -1 and inDay 86399, the last second of 12/31/1969.
    std::int64_t days = localSeconds / Day - (localSeconds % Day < 0);
    std::int64_t inDay = localSeconds - days * Day;
    year_month_day date{sys_days(std::chrono::days(days))};
    int hour = static_cast<int>(inDay / 3600);
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%u/%u/%d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour12,
                  static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60), hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<std::int64_t> SignDate::Parse(const std::string& text) {
    Reader in(text);
    int month = 0, day = 0, year = 0;
    in.Blanks();
    if (!in.Number(month, 2) || !in.Char('/') || !in.Number(day, 2) || !in.Char('/') || !in.Number(year, 4))
        return std::nullopt;
    if (!ValidDate(year, month, day)) return std::nullopt;
    std::int64_t seconds = DayNumber(year, month, day) * Day;
    in.Blanks();
    if (in.Done()) return seconds;
    auto time = ReadTime(in);
    if (!time) return std::nullopt;
    return seconds + *time;
}

// Counts full spans of 86400 seconds, not changes of date: from 6 PM to the next midnight is 0.
int SignDate::DaysBetween(std::int64_t from, std::int64_t to) { return static_cast<int>((to - from) / Day); }
