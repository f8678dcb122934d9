#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/IAudio.h"

namespace engine {

class AudioClip;

// Audio through SDL2_mixer. Looping players (the music) play on the one reserved channel,
// everything else on the free ones, so effects never cut the music. Decoded files are kept
// by path. Players made here may outlive it: once closed they go quiet.
class SdlAudio : public IAudio {
public:
    // Null when the machine has no audio output (logged); the game then stays silent.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<IAudioPlayer> CreatePlayer(const std::string& name) override;

    struct Device {
        bool open = true;
        std::map<std::string, Mix_Chunk*> chunks;
        Mix_Chunk* Chunk(const AudioClip& clip);
    };

private:
    SdlAudio() = default;
    std::shared_ptr<Device> device_ = std::make_shared<Device>();
};

}  // namespace engine
