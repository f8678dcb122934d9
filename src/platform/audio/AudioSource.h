#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/audio/IAudio.h"

namespace engine {

// A scene object's audio player. Without an audio backend every call does nothing.
class AudioSource : public Component {
public:
    static constexpr const char* kType = "audioSource";

    // `audio` may be null (no backend); `name` labels the player.
    AudioSource(IAudio* audio, std::string name);

    std::string TypeName() const override { return kType; }
    // A copy gets a player of its own, with the same loop and volume.
    std::unique_ptr<Component> Clone() const override;

    void Play(std::shared_ptr<const AudioClip> clip);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused);
    void SetLoop(bool loop);
    bool Loop() const { return player_ && player_->Loop(); }
    void SetVolume(float volume);
    float Volume() const { return player_ ? player_->Volume() : 0; }
    std::shared_ptr<const AudioClip> Clip() const { return player_ ? player_->Clip() : nullptr; }

private:
    IAudio* audio_;
    std::string name_;
    std::unique_ptr<IAudioPlayer> player_;
};

}  // namespace engine
