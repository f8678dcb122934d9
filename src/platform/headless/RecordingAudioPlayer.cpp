/*
 * Requests that change state store it first and then pass through Record, which appends one entry
 * to the shared log and trims it. No sound is made, so the log and the stored fields are the whole
 * effect.
 */
#include "platform/headless/RecordingAudioPlayer.h"

#include <algorithm>

#include "platform/scene/AudioClip.h"

namespace engine {

void RecordingAudioPlayer::Play(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    Record("play", clip_.get(), volume_);
}

// Leaves clip_ as it was; a volume of 0.5 with a scale of 0.5 is logged as 0.25.
void RecordingAudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Record("playOneShot", clip.get(), volume_ * volumeScale);
}

void RecordingAudioPlayer::Stop() { Record("stop", clip_.get(), 0); }

void RecordingAudioPlayer::SetPaused(bool paused) { Record("pause", clip_.get(), paused ? 1.f : 0.f); }

void RecordingAudioPlayer::SetLoop(bool loop) {
    loop_ = loop;
    Record("loop", nullptr, loop ? 1.f : 0.f);
}

void RecordingAudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Record("volume", nullptr, volume_);
}

void RecordingAudioPlayer::Record(const char* action, const AudioClip* clip, float value) {
    calls_->push_back(AudioCall{name_, action, clip ? clip->name : std::string(), value});
    // Cutting only past 8192 entries, back to the newest 4096, shifts the vector once in thousands
    // of calls instead of at each one.
    if (calls_->size() > 2 * RecordingAudio::kKeep)
        calls_->erase(calls_->begin(), calls_->end() - RecordingAudio::kKeep);
}

}  // namespace engine
