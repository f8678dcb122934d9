#pragma once

// How one sound effect is played.
struct SoundCue {
    int variants = 1;     // more than one: the clips name, name_2 ... name_N, never the same twice running
    float gain = 1;       // before the player's sound volume
    bool reward = false;  // the music steps back while it sounds, and it finds room in the mix first
};
