/*
 * Declares a silent player whose getters answer from plain fields, so a caller reads back the loop
 * flag, volume and clip it set, while the calls themselves land in a log held jointly with others.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudioPlayer.h"
#include "platform/headless/RecordingAudio.h"

namespace engine {

// A player of RecordingAudio: keeps its state and appends each request to the shared log.
class RecordingAudioPlayer : public IAudioPlayer {
public:
    RecordingAudioPlayer(std::string name, std::shared_ptr<std::vector<AudioCall>> calls)
        : name_(std::move(name)), calls_(std::move(calls)) {}

    void Play(std::shared_ptr<const AudioClip> clip) override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetLoop(bool loop) override;
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    std::shared_ptr<const AudioClip> Clip() const override { return clip_; }

private:
    void Record(const char* action, const AudioClip* clip, float value);

    std::string name_;
    // Shared ownership keeps the log alive for a player that outlives its RecordingAudio.
    std::shared_ptr<std::vector<AudioCall>> calls_;
    // The clip of the last Play; Stop does not clear it.
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    // Stays within 0..1 because SetVolume clamps it.
    float volume_ = 1;
};

}  // namespace engine
