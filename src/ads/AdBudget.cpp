/*
 * Turns stored counts and time stamps into answers about rewarded adverts: how long a placement
 * must rest and how many it has left. Both queries read counts through Today, which checks them
 * against one stored day number shared by all counts. Record is the only writer; it moves that day
 * number on and stamps the payout from which the cooldown runs.
 */
#include "ads/AdBudget.h"

#include <algorithm>
#include <cstdio>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "refdata/tables/RefLanguage.h"

int AdBudget::Today(std::string_view key, std::int64_t now) const {
    std::int64_t day = StoredValue::Stamp(SaveKey::kAdBudgetDay);
    return day >= now / DAY_SECONDS ? StoredValue::Count(key) : 0;
}

// The later of two ends wins: the next UTC midnight if a daily cap is used up, or the last payout
// plus the cooldown. With now 1000, last 900 and cooldown 300, the end is 1200 and the rest 200.
std::int64_t AdBudget::RestSeconds(std::string_view placement, std::int64_t now) const {
    if (!settings_) return 0;
    std::int64_t until = 0;
    if (settings_->dailyCap > 0 && Today(SaveKey::kAdBudgetTotal, now) >= settings_->dailyCap)
        until = NextDay(now);
    if (const AdBudgetRule* rule = settings_->Rule(placement)) {
        if (rule->dailyCap > 0 && Today(CountKey(placement), now) >= rule->dailyCap) until = NextDay(now);
        std::int64_t last = StoredValue::Stamp(LastKey(placement));
        // A clock set back past the last advert counts the whole cooldown from now.
        if (rule->cooldown > 0 && last > 0) until = std::max(until, std::min(last, now) + rule->cooldown);
    }
    return std::max<std::int64_t>(0, until - now);
}

int AdBudget::Left(std::string_view placement, std::int64_t now) const {
    if (!settings_) return UNLIMITED;
    int left = UNLIMITED;
    // A limit of 0 is skipped, so UNLIMITED (-1) never enters the minimum. Flooring at 0 keeps a
    // count one past its cap from reading as UNLIMITED. Total cap 10 with 8 used and placement cap
    // 5 with 1 used leave 2.
    auto cap = [&left](int limit, int used) {
        if (limit > 0)
            left = left == UNLIMITED ? std::max(0, limit - used) : std::min(left, std::max(0, limit - used));
    };
    cap(settings_->dailyCap, Today(SaveKey::kAdBudgetTotal, now));
    if (const AdBudgetRule* rule = settings_->Rule(placement))
        cap(rule->dailyCap, Today(CountKey(placement), now));
    return left;
}

void AdBudget::Record(std::string_view placement, std::int64_t now) {
    if (!settings_) return;
    std::int64_t day = now / DAY_SECONDS;
    // Both counts must be read before the day stamp moves, or yesterday's figures would pass as
    // today's.
    int total = Today(SaveKey::kAdBudgetTotal, now);
    int count = Today(CountKey(placement), now);
    if (StoredValue::Stamp(SaveKey::kAdBudgetDay) < day) {
        // A new day: yesterday's counts of the other placements go too.
        for (const auto& [name, rule] : settings_->placements) LocalSave::SetInt(CountKey(name), 0);
        LocalSave::SetTimeStamp(SaveKey::kAdBudgetDay, day);
    }
    LocalSave::SetInt(SaveKey::kAdBudgetTotal, StoredValue::Increment(total));
    LocalSave::SetInt(CountKey(placement), StoredValue::Increment(count));
    LocalSave::SetTimeStamp(LastKey(placement), now);
}

std::string AdBudget::CountKey(std::string_view placement) {
    return SaveKey::Fill(SaveKey::kAdBudgetCount, {placement});
}

std::string AdBudget::LastKey(std::string_view placement) {
    return SaveKey::Fill(SaveKey::kAdBudgetLast, {placement});
}

std::string AdBudget::BackInText(std::int64_t seconds) {
    return RefLanguage::GetValueParam("back in {0}", {ClockText(seconds)});
}

std::string AdBudget::ClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    char text[32];
    long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    else std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    return text;
}
