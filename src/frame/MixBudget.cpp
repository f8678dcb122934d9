/*
 * Scales each new effect to the level left after ended effects have been dropped.
 */
#include "frame/MixBudget.h"

#include <algorithm>

float MixBudget::Admit(double now, float level, float seconds, bool reward) {
    Sounding(now);
    if (level <= 0) return 1;  // muted: it takes no room
    int voices = reward ? kMaxEffects : kMaxEffects - 1;
    if (static_cast<int>(voices_.size()) >= voices) return 0;
    // With music at 0.4 and nothing sounding, an ordinary effect gets 0.95 - 0.4 - 0.15 = 0.4; one
    // peaking at 0.8 plays at 0.5.
    float room = kCeiling - music_ - (reward ? 0 : kRewardRoom);
    for (const Voice& v : voices_) room -= v.level;
    float scale = std::min(1.0f, room / level);
    if (scale < kMinScale) return 0;
    voices_.push_back({now + seconds, level * scale});
    return scale;
}

int MixBudget::Sounding(double now) {
    std::erase_if(voices_, [now](const Voice& v) { return v.end <= now; });
    return static_cast<int>(voices_.size());
}
