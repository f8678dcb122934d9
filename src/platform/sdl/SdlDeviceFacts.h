#pragma once

namespace engine {

class Device;

// What SDL knows about the machine, written into the Device the game reads: the preferred
// language (as the game's language names), and the platform name.
class SdlDeviceFacts {
public:
    static void Fill(Device& device);
};

}  // namespace engine
