#pragma once

#include <vector>

// How loud the effects may be together. Each sounding effect holds, block by block, the
// peak it reaches there, and the music holds its own; a new effect gets what is left below
// full scale in its loudest moment against the others, quieter when little is left and not
// at all when too little is, so the mixed output never clips. A fading effect gives its room
// back as it fades. Ordinary effects leave a share of the room, and one voice, to rewards.
class MixBudget {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr int kMaxEffects = 6;
    static constexpr float kRewardRoom = 0.15f;
    static constexpr float kMinScale = 0.3f;  // quieter than this is dropped instead
    static constexpr double kBlock = 0.05;    // seconds of one step of an effect's levels

    // The peak the music may reach at its current volume (both pieces of a cross-fade together).
    void SetMusicLevel(float level) { music_ = level; }
    // The scale (0 to 1) an effect plays at from `now` for `seconds`; `levels` are its peaks,
    // one per kBlock from its start (a single value holds all along). 0 when it is dropped.
    float Admit(double now, const std::vector<float>& levels, float seconds, bool reward);
    // Effects still sounding at `now`.
    int Sounding(double now);

private:
    struct Voice {
        double start;
        double end;
        std::vector<float> levels;
    };
    // The most `v` reaches between two times.
    static float LevelOver(const Voice& v, double from, double to);

    std::vector<Voice> voices_;
    float music_ = 0;
};
