#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/AudioClip.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

class SdlAudioPlayer : public IAudioPlayer {
public:
    explicit SdlAudioPlayer(std::shared_ptr<SdlAudio::Device> device) : device_(std::move(device)) {}
    ~SdlAudioPlayer() override { Stop(); }

    void Play(std::shared_ptr<const AudioClip> clip) override {
        Stop();
        clip_ = std::move(clip);
        if (!clip_ || !device_->open) return;
        playing_ = device_->Chunk(*clip_);
        if (!playing_) return;
        channel_ = Mix_PlayChannel(loop_ ? kMusicChannel : -1, playing_, loop_ ? -1 : 0);
        if (channel_ >= 0) Mix_Volume(channel_, MixVolume(volume_));
    }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override {
        if (!clip || !device_->open) return;
        Mix_Chunk* chunk = device_->Chunk(*clip);
        int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
        if (channel >= 0) Mix_Volume(channel, MixVolume(volume_ * volumeScale));
    }
    void Stop() override {
        if (Owned()) Mix_HaltChannel(channel_);
        channel_ = -1;
    }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override {
        volume_ = volume;
        if (Owned()) Mix_Volume(channel_, MixVolume(volume));
    }
    float Volume() const override { return volume_; }
    std::shared_ptr<const AudioClip> Clip() const override { return clip_; }

private:
    // The channel may have finished and gone to another sound since.
    bool Owned() const { return device_->open && channel_ >= 0 && Mix_GetChunk(channel_) == playing_ && Mix_Playing(channel_); }

    std::shared_ptr<SdlAudio::Device> device_;
    std::shared_ptr<const AudioClip> clip_;
    Mix_Chunk* playing_ = nullptr;
    int channel_ = -1;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace

Mix_Chunk* SdlAudio::Device::Chunk(const AudioClip& clip) {
    std::string key = clip.path.string();
    if (auto it = chunks.find(key); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("SdlAudio: cannot play " + key + ": " + Mix_GetError());
    chunks[key] = chunk;
    return chunk;
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("SdlAudio: no audio output, the game stays silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : device_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    device_->chunks.clear();
    device_->open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<IAudioPlayer> SdlAudio::CreatePlayer(const std::string&) {
    return std::make_unique<SdlAudioPlayer>(device_);
}

}  // namespace engine
