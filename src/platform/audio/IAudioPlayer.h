#pragma once

#include <memory>

namespace engine {

class AudioClip;

// One voice of the audio backend: a current clip (looping or not) plus any number of
// one-shot effects layered on top.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    // Plays `clip` from its start, replacing the current clip.
    virtual void Play(std::shared_ptr<const AudioClip> clip) = 0;
    // Plays `clip` once over whatever is playing, at the player's volume times `volumeScale`.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;
    virtual void Stop() = 0;
    // Holds the current clip where it is (the game in the background); false goes on from there.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    // The clip of the last Play, or null.
    virtual std::shared_ptr<const AudioClip> Clip() const = 0;
};

}  // namespace engine
