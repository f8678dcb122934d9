/*
 * Sets the volume of each new effect from the room the music and the other effects leave. Admit
 * drops ended voices, finds the tightest block, and stores the scaled levels so later calls count
 * what the effect really uses.
 */
#include "frame/present/MixBudget.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

float MixBudget::Admit(double now, const std::vector<float>& levels, float seconds, bool reward) {
    Sounding(now);
    if (levels.empty() || *std::max_element(levels.begin(), levels.end()) <= 0) return 1;  // muted: no room
    int voices = reward ? kMaxEffects : kMaxEffects - 1;
    if (static_cast<int>(voices_.size()) >= voices) return 0;
    float room = kCeiling - music_ - (reward ? 0 : kRewardRoom);
    bool constant = levels.size() == 1;
    // A single level is still checked over its whole length: 0.12 seconds gives ceil(2.4) = 3
    // blocks.
    auto blocks =
        constant ? static_cast<std::size_t>(std::max(1.0, std::ceil(seconds / kBlock))) : levels.size();
    float scale = 1;
    for (std::size_t j = 0; j < blocks; ++j) {
        float need = levels[constant ? 0 : j];
        if (need <= 0) continue;
        double from = now + static_cast<double>(j) * kBlock;
        float others = 0;
        for (const Voice& v : voices_) others += LevelOver(v, from, from + kBlock);
        // With music at 0.4 an ordinary effect has 0.95 - 0.4 - 0.15 = 0.4 of room; others at 0.2
        // and a need of 0.5 give 0.2 / 0.5 = 0.4.
        scale = std::min(scale, (room - others) / need);
    }
    // Also catches a negative scale, when the others already exceed the room.
    if (scale < kMinScale) return 0;
    Voice voice{now, now + seconds, levels};
    for (float& l : voice.levels) l *= scale;
    voices_.push_back(std::move(voice));
    return scale;
}

int MixBudget::Sounding(double now) {
    std::erase_if(voices_, [now](const Voice& v) { return v.end <= now; });
    return static_cast<int>(voices_.size());
}

float MixBudget::LevelOver(const Voice& v, double from, double to) {
    if (to <= v.start || from >= v.end) return 0;
    if (v.levels.size() == 1) return v.levels[0];
    auto last = static_cast<double>(v.levels.size() - 1);
    auto first = static_cast<std::size_t>(std::clamp(std::floor((from - v.start) / kBlock), 0.0, last));
    // Rounded up and exclusive, so a partly covered block counts: 0.07 to 0.12 seconds after the
    // start reads blocks 1 and 2.
    auto end = static_cast<std::size_t>(std::clamp(std::ceil((to - v.start) / kBlock), 1.0, last + 1));
    return *std::max_element(v.levels.begin() + static_cast<std::ptrdiff_t>(first),
                             v.levels.begin() + static_cast<std::ptrdiff_t>(std::max(end, first + 1)));
}
