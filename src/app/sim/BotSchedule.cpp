/*
 * Maps a bot's name to repeating visits and places elapsed seconds within them.
 */
#include "app/sim/BotSchedule.h"

#include <cmath>

std::optional<BotSchedule> BotSchedule::ForBot(const std::string& bot) {
    if (bot == "greedy") return BotSchedule{};
    if (bot == "casual") return BotSchedule{10 * 60, 2 * 3600};
    if (bot == "idle") return BotSchedule{60, 8 * 3600};
    return std::nullopt;
}

bool BotSchedule::Playing(double seconds) const {
    return session <= 0 || std::fmod(seconds, period) < session;
}

// Casual at 3000 seconds waits 7200 - 3000 = 4200; exactly on a visit's start it gives the whole
// period.
double BotSchedule::UntilNextVisit(double seconds) const {
    return session <= 0 ? 0 : period - std::fmod(seconds, period);
}
