#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/audio/IAudioPlayer.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace engine {

// A player of SdlAudio. A looping player (the music) plays on a reserved channel of its own,
// the rest on free ones, so effects never cut the music.
class SdlAudioPlayer : public IAudioPlayer {
public:
    explicit SdlAudioPlayer(std::shared_ptr<SdlAudioDevice> device) : device_(std::move(device)) {}
    ~SdlAudioPlayer() override {
        Stop();
        device_->ReleaseLoopChannel(this);
    }
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip) override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    std::shared_ptr<const AudioClip> Clip() const override { return clip_; }

private:
    // The channel may have finished and gone to another sound since.
    bool Owned() const;
    // One-shots still sounding, so a new volume (a mute) reaches them too.
    struct Shot {
        int channel;
        Mix_Chunk* chunk;
        float scale;
    };
    bool Sounding(const Shot& shot) const;

    std::shared_ptr<SdlAudioDevice> device_;
    std::shared_ptr<const AudioClip> clip_;
    Mix_Chunk* playing_ = nullptr;
    int channel_ = -1;
    std::vector<Shot> shots_;
    bool loop_ = false;
    bool paused_ = false;
    float volume_ = 1;
};

}  // namespace engine
