#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdBudgetSettings.h"

// How many rewarded adverts the player has watched today, per placement and in all, and when
// each placement last paid; every figure is stored, so a restart keeps the day's budget.
// Days are UTC days. A placement over its budget rests until its cooldown ends or the day turns.
class AdBudget {
public:
    static constexpr std::int64_t DAY_SECONDS = 86400;
    static constexpr int UNLIMITED = -1;

    // Without settings there is no budget: every placement is always available.
    explicit AdBudget(std::optional<AdBudgetSettings> settings = std::nullopt)
        : settings_(std::move(settings)) {}

    bool Limited() const { return settings_.has_value(); }
    // Seconds until the placement may show an advert again; 0 when it may now.
    std::int64_t RestSeconds(std::string_view placement, std::int64_t now) const;
    // Adverts the placement may still show today, or UNLIMITED.
    int Left(std::string_view placement, std::int64_t now) const;
    // A rewarded advert of the placement paid out at `now`.
    void Record(std::string_view placement, std::int64_t now);

    // "back in 4:59", "back in 2:05:00".
    static std::string BackInText(std::int64_t seconds);
    // "4:59", "2:05:00", for buttons too narrow for more.
    static std::string ClockText(std::int64_t seconds);

private:
    // Counts of an earlier day read as 0; a clock set back keeps today's.
    int Today(std::string_view key, std::int64_t now) const;
    static std::int64_t NextDay(std::int64_t now) { return (now / DAY_SECONDS + 1) * DAY_SECONDS; }
    static std::string CountKey(std::string_view placement);
    static std::string LastKey(std::string_view placement);

    std::optional<AdBudgetSettings> settings_;
};
