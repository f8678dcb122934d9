#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Local calendar dates of the sign-in, as the "en-US" general date-time text
// ("3/14/2024 12:00:00 AM"). Times are counted in local seconds since 1970-01-01 00:00.
class SignDate {
public:
    // Local midnight of today on the device clock.
    static std::int64_t Today();
    static constexpr std::int64_t Day = 86400;
    static std::string Text(std::int64_t localSeconds);
    // The date text back, with or without its time; none for anything else.
    static std::optional<std::int64_t> Parse(const std::string& text);
    // Whole days from `from` to `to`, truncated towards zero.
    static int DaysBetween(std::int64_t from, std::int64_t to);
};
