/*
 * Plays one main clip and overlapping one-shots on mixer channels that go to other sounds once
 * theirs has ended. Stop, SetPaused and SetVolume therefore check through Owned or Sounding that
 * the expected chunk still plays there. Both checks begin with IsOpen, so a player that outlives
 * the audio output leaves the mixer alone.
 */
#include "platform/sdl/SdlAudioPlayer.h"

#include <algorithm>

#include "platform/scene/AudioClip.h"

namespace engine {
namespace {

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

void SdlAudioPlayer::Play(std::shared_ptr<const AudioClip> clip) {
    // Must come before playing_ changes, because Owned compares the channel with the old chunk.
    Stop();
    clip_ = std::move(clip);
    if (!clip_ || !device_->IsOpen()) return;
    playing_ = device_->Chunk(*clip_);
    if (!playing_) return;
    // If both reserved channels are taken, LoopChannel gives -1 and the loop runs on any free
    // channel. loop_ is read only here, so SetLoop takes effect at the next Play.
    channel_ = Mix_PlayChannel(loop_ ? device_->LoopChannel(this) : -1, playing_, loop_ ? -1 : 0);
    if (channel_ < 0) return;
    Mix_Volume(channel_, MixVolume(volume_));
    if (paused_) Mix_Pause(channel_);
}

void SdlAudioPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !device_->IsOpen()) return;
    Mix_Chunk* chunk = device_->Chunk(*clip);
    int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(volume_ * volumeScale));
    std::erase_if(shots_, [this](const Shot& s) { return !Sounding(s); });
    shots_.push_back({channel, chunk, volumeScale});
}

void SdlAudioPlayer::Stop() {
    if (Owned()) Mix_HaltChannel(channel_);
    channel_ = -1;
}

void SdlAudioPlayer::SetPaused(bool paused) {
    paused_ = paused;
    if (!Owned()) return;
    if (paused) Mix_Pause(channel_);
    else Mix_Resume(channel_);
}

void SdlAudioPlayer::SetVolume(float volume) {
    volume_ = volume;
    if (Owned()) Mix_Volume(channel_, MixVolume(volume));
    for (const Shot& s : shots_)
        if (Sounding(s)) Mix_Volume(s.channel, MixVolume(volume * s.scale));
}

bool SdlAudioPlayer::Sounding(const Shot& s) const {
    return device_->IsOpen() && Mix_GetChunk(s.channel) == s.chunk && Mix_Playing(s.channel);
}

bool SdlAudioPlayer::Owned() const {
    return device_->IsOpen() && channel_ >= 0 && Mix_GetChunk(channel_) == playing_ && Mix_Playing(channel_);
}

}  // namespace engine
