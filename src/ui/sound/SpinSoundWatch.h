#pragma once

#include <string>

// Follows the spin wheel while it turns: a tick each time a slot passes the pointer, the
// result when it stops.
class SpinSoundWatch {
public:
    // The sound for this frame, or "".
    std::string Update();

private:
    int slot_ = 0;
    bool turning_ = false;
};
