#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudio.h"

namespace engine {

// One thing a recording player was asked to do.
struct AudioCall {
    std::string player;  // the name the player was made with
    std::string action;  // "play", "playOneShot", "stop", "pause", "loop", "volume"
    std::string clip;    // clip name for the plays
    float value =
        0;  // play: player volume; playOneShot: volume heard; pause, loop: 1 or 0; volume: new volume

    friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

// Headless audio: plays nothing and keeps the calls for tests (the newest kKeep at least, so
// a day of simulated play stays small). Its players may outlive it.
class RecordingAudio : public IAudio {
public:
    static constexpr std::size_t kKeep = 4096;

    std::unique_ptr<IAudioPlayer> CreatePlayer(const std::string& name) override;

    const std::vector<AudioCall>& Calls() const { return *calls_; }
    // The calls of one action only, in order.
    std::vector<AudioCall> CallsOf(const std::string& action) const;
    const std::vector<std::string>& Players() const { return players_; }
    void Clear() { calls_->clear(); }

private:
    std::shared_ptr<std::vector<AudioCall>> calls_ = std::make_shared<std::vector<AudioCall>>();
    std::vector<std::string> players_;
};

}  // namespace engine
