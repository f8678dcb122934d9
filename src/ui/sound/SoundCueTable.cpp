/*
 * Holds the playing settings of each named sound in a constant array. Of searches it from the
 * front and returns a default SoundCue when nothing matches; Names lists the same entries, so a
 * row added here shows up in both.
 */
#include "ui/sound/SoundCueTable.h"

#include <array>
#include <utility>

namespace {

// Frequent sounds have variants and sit lower in the mix; rewards duck the music.
constexpr std::array<std::pair<std::string_view, SoundCue>, 25> kCues{{
    {"click", {3, 0.5f, false}},       {"coin", {3, 0.8f, false}},         {"coins", {1, 0.9f, false}},
    {"coin_rain", {1, 1.0f, true}},    {"upgrade", {3, 0.8f, false}},      {"unlock", {1, 1.0f, false}},
    {"unlock_done", {1, 1.0f, true}},  {"skip", {1, 0.9f, false}},         {"merge", {3, 0.9f, false}},
    {"new_animal", {1, 1.0f, true}},   {"hatch", {2, 0.8f, false}},        {"no", {1, 0.9f, false}},
    {"window_open", {1, 0.6f, false}}, {"window_close", {1, 0.6f, false}}, {"spin_tick", {1, 0.5f, false}},
    {"spin_result", {1, 1.0f, true}},  {"fly_in", {1, 0.8f, false}},       {"achievement", {1, 1.0f, true}},
    {"mission", {1, 1.0f, true}},      {"boost_start", {1, 0.9f, false}},  {"boost_end", {1, 0.8f, false}},
    {"fly_bonus", {1, 0.9f, false}},   {"offline", {1, 1.0f, true}},       {"prestige", {1, 1.0f, true}},
    {"portal", {1, 1.0f, true}},
}};

}  // namespace

std::vector<std::string_view> SoundCueTable::Names() {
    std::vector<std::string_view> names;
    // The views point at string literals in the constant table, so they stay valid after the
    // vector is gone.
    for (const auto& [name, cue] : kCues) names.push_back(name);
    return names;
}

SoundCue SoundCueTable::Of(std::string_view name) {
    // The comparison is exact, so "Coin" does not find "coin" and gets the default.
    for (const auto& [cueName, cue] : kCues)
        if (cueName == name) return cue;
    return {};
}
