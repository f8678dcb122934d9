#pragma once

#include <string_view>
#include <vector>

#include "frame/present/SoundCue.h"

// How each moment's sound is played: its variants, its level in the mix, whether it is a
// reward. A name not listed plays once at full level.
class SoundCueTable {
public:
    static SoundCue Of(std::string_view name);
    // Every listed name, so the shipped files can be checked against them.
    static std::vector<std::string_view> Names();
};
