#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

namespace engine {

class AudioClip;

// The mixer as SdlAudio and its players share it: decoded files kept by path, and whether
// the output is still open (players may outlive SdlAudio and then go quiet).
class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Channels kept for looping players, so two pieces of music can cross-fade and effects
    // never take their place.
    static constexpr int kLoopChannels = 2;

    bool IsOpen() const { return open_; }
    // The reserved channel of a looping player, taken on first use; -1 when all are taken.
    int LoopChannel(const void* player);
    void ReleaseLoopChannel(const void* player);
    // The decoded file, loaded on first use; null (logged once) when it cannot be played.
    Mix_Chunk* Chunk(const AudioClip& clip);
    // Frees the decoded files; the device stays closed.
    void Close();

private:
    bool open_ = true;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<const void*, kLoopChannels> loopOwners_{};
};

}  // namespace engine
