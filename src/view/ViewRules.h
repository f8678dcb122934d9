#pragma once

#include <string>

// The numbers and texts the factory scene derives from a floor, kept apart from the views
// so the tables behind them can be checked on their own.
class ViewRules {
public:
    // Belt decoration stage shown at a floor level: 0-4 → 0, 5-9 → 1, 10-14 → 2, 15-24 → 3, 25-34 → 4.
    static int StageIndex(int level);
    // Stars lit at a floor level: one more every 5 levels up to 15, then every 10.
    static int StarCount(int level);
    // Prestige levels a floor allows: its position in the factory (FloorID mod 10, 0 read as 10).
    static int PrestigeLimit(int floorID);
    // Diamonds to skip a countdown: 5 per whole remaining minute, plus 5.
    static double SkipPrice(float minutesLeft);
    // "H:mm:ss" with the hours counted past 24.
    static std::string CountdownText(float minutesLeft);
    // "+{gain}" in rounded unit notation, with "\nx{mul}" below when the boost total is above 1.
    static std::string EarnText(double gain, float totalMul);
};
