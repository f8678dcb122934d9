#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "platform/audio/IAudioPlayer.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace engine {

// A player of SdlAudio. A looping player (the music) plays on the reserved channel, the
// rest on free ones, so effects never cut the music.
class SdlAudioPlayer : public IAudioPlayer {
public:
    explicit SdlAudioPlayer(std::shared_ptr<SdlAudioDevice> device) : device_(std::move(device)) {}
    ~SdlAudioPlayer() override { Stop(); }
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip) override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    void Stop() override;
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    std::shared_ptr<const AudioClip> Clip() const override { return clip_; }

    // The channel SdlAudio keeps for looping players.
    static constexpr int kMusicChannel = 0;

private:
    // The channel may have finished and gone to another sound since.
    bool Owned() const;

    std::shared_ptr<SdlAudioDevice> device_;
    std::shared_ptr<const AudioClip> clip_;
    Mix_Chunk* playing_ = nullptr;
    int channel_ = -1;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace engine
