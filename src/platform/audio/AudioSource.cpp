/*
 * Plays clips through a player made by the audio backend; with no player, calls do nothing.
 */
#include "platform/audio/AudioSource.h"

namespace engine {

// name_ is declared before player_, so CreatePlayer reads the name after it has been moved in.
AudioSource::AudioSource(IAudio* audio, std::string name)
    : audio_(audio), name_(std::move(name)), player_(audio ? audio->CreatePlayer(name_) : nullptr) {}

// The clip and paused state are not carried over, so a copy of a playing source starts without a
// clip.
std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>(audio_, name_);
    copy->SetLoop(Loop());
    copy->SetVolume(Volume());
    return copy;
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
    if (player_ && clip) player_->Play(std::move(clip));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (player_ && clip) player_->PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::Stop() {
    if (player_) player_->Stop();
}

void AudioSource::SetPaused(bool paused) {
    if (player_) player_->SetPaused(paused);
}

void AudioSource::SetLoop(bool loop) {
    if (player_) player_->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
    if (player_) player_->SetVolume(volume);
}

}  // namespace engine
