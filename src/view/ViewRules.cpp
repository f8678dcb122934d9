#include "view/ViewRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "frame/text/ToolMgr.h"

int ViewRules::StageIndex(int level) { return level <= 15 ? level / 5 : (level - 15) / 10 + 3; }

int ViewRules::StarCount(int level) { return level <= 15 ? level / 5 + 1 : (level - 15) / 10 + 4; }

int ViewRules::PrestigeLimit(int floorID) {
    int position = floorID % 10;
    return position == 0 ? 10 : position;
}

double ViewRules::SkipPrice(float minutesLeft) {
    // A countdown that ran past its end costs the minimum, never a negative price.
    float minutes = std::isfinite(minutesLeft) && minutesLeft > 0 ? minutesLeft : 0;
    return std::floor(minutes) * 5 + 5;
}

std::string ViewRules::CountdownText(float minutesLeft) {
    // Capped at about 1900 years, so a broken table cannot overflow the count.
    double minutes = std::isfinite(minutesLeft) && minutesLeft > 0 ? std::fmin(minutesLeft, 1e9) : 0;
    // Whole milliseconds first, as a time span would keep them, then whole seconds.
    long long seconds = std::llround(minutes * 60000.0) / 1000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

std::string ViewRules::EarnText(double gain, float totalMul) {
    std::string text = "+" + ToolMgr::Instance().ACNumToRound(gain, 3);
    if (!(totalMul > 1)) return text;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, totalMul);
    text += "\nx";
    text.append(buffer, result.ptr);
    return text;
}
