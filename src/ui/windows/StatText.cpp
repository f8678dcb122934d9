/*
 * Turns a statistic's kind and raw number into the text shown for it. Value sends the two time
 * kinds to Duration and the others through ACNum, while Duration splits whole seconds into units
 * and keeps the two largest.
 */
#include "ui/windows/StatText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/text/ToolMgr.h"
#include "refdata/tables/RefLanguage.h"

std::string StatText::Name(StatKind kind) {
    switch (kind) {
        case StatKind::playTime: return "Play time";
        case StatKind::timeAway: return "Time away paid";
        case StatKind::cashEarned: return "Cash earned";
        case StatKind::cashSpent: return "Cash spent";
        case StatKind::diamondsEarned: return "Diamonds earned";
        case StatKind::diamondsSpent: return "Diamonds spent";
        case StatKind::goodsMade: return "Goods made";
        case StatKind::animalsHatched: return "Animals hatched";
        case StatKind::animalsMerged: return "Animals merged";
        case StatKind::highestCard: return "Best animal card";
        case StatKind::floorsUnlocked: return "Floors unlocked";
        case StatKind::prestiges: return "Prestiges";
        case StatKind::adverts: return "Adverts watched";
        case StatKind::bestIncome: return "Best income";
    }
    // Reached by a kind that has no case above, which then shows an empty name.
    return "";
}

std::string StatText::Value(StatKind kind, double value) {
    if (kind == StatKind::playTime || kind == StatKind::timeAway) return Duration(value);
    std::string text = ToolMgr::Instance().ACNum(value, false, 3);
    return kind == StatKind::bestIncome ? text + "/s" : text;
}

std::string StatText::Duration(double seconds) {
    // Ten thousand years is past any save; beyond it the figure is damaged anyway.
    double s = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 3.2e11) : 0;
    // The clamp above keeps the number inside the range of long long, since converting a double
    // that does not fit is undefined. The fraction is dropped, so 59.9 reads as 59s.
    auto total = static_cast<long long>(s);
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, shown as "1d 02h".
    long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    // The words come from the language table; the figures keep their two digits.
    auto two = [](long long v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02lld", v);
        return std::string(buf);
    };
    if (days > 0) return RefLanguage::GetValueParam("{0}d {1}h", {std::to_string(days), two(hours)});
    if (hours > 0) return RefLanguage::GetValueParam("{0}h {1}m", {std::to_string(hours), two(minutes)});
    if (minutes > 0) return RefLanguage::GetValueParam("{0}m {1}s", {std::to_string(minutes), two(secs)});
    return RefLanguage::GetValueParam("{0}s", {std::to_string(secs)});
}
