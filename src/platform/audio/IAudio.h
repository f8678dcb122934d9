#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudioPlayer.h"

namespace engine {

// Audio output of the platform; it makes the players.
class IAudio {
public:
    virtual ~IAudio() = default;
    // `name` tells the players apart in logs and recordings ("musicBg").
    virtual std::unique_ptr<IAudioPlayer> CreatePlayer(const std::string& name) = 0;
};

}  // namespace engine
