#pragma once

namespace engine {

class Device;

// What SDL knows about the machine, written into the Device the game reads: the preferred
// languages (as the game's language names, most preferred first; in the browser
// navigator.languages), and the platform name.
class SdlDeviceFacts {
public:
    static void Fill(Device& device);
    // The preferred languages alone; the Device keeps what it had when none is known.
    static void FillLanguages(Device& device);
};

}  // namespace engine
