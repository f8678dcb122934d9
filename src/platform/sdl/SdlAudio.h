#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudio.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace engine {

// Audio through SDL2_mixer: two channels reserved for the looping players (the music and the
// piece it cross-fades to), the others free for effects. Players made here may outlive it: once closed they
// go quiet.
class SdlAudio : public IAudio {
public:
    // Null when the machine has no audio output (logged); the game then stays silent.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<IAudioPlayer> CreatePlayer(const std::string& name) override;

private:
    SdlAudio() = default;
    std::shared_ptr<SdlAudioDevice> device_ = std::make_shared<SdlAudioDevice>();
};

}  // namespace engine
