#pragma once

#include <vector>

// How loud the effects may be together. Each sounding effect holds its peak level until it
// ends and the music holds its own; a new effect gets what is left below full scale, quieter
// when little is left and not at all when too little is, so the mixed output never clips.
// Ordinary effects leave a share of the room, and one voice, to rewards.
class MixBudget {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr int kMaxEffects = 6;
    static constexpr float kRewardRoom = 0.15f;
    static constexpr float kMinScale = 0.3f;  // quieter than this is dropped instead

    // The peak the music may reach at its current volume (both pieces of a cross-fade together).
    void SetMusicLevel(float level) { music_ = level; }
    // The scale (0 to 1) an effect peaking at `level` plays at from `now` for `seconds`;
    // 0 when it is dropped.
    float Admit(double now, float level, float seconds, bool reward);
    // Effects still sounding at `now`.
    int Sounding(double now);

private:
    struct Voice {
        double end;
        float level;
    };

    std::vector<Voice> voices_;
    float music_ = 0;
};
