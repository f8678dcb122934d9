/*
 * Caches decoded sounds by path and lends the reserved channels to looping players, known by their
 * address, until Close frees the sounds.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "platform/core/Log.h"
#include "platform/scene/AudioClip.h"

namespace engine {

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    std::string key = clip.path.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("SdlAudio: cannot play " + key + ": " + Mix_GetError());
    // A failed load is stored as null too, so the file is neither tried nor logged again.
    chunks_[key] = chunk;
    return chunk;
}

int SdlAudioDevice::LoopChannel(const void* player) {
    // Looks for the player's own channel before a free one, so asking again gives the same channel
    // instead of using up both.
    for (int i = 0; i < kLoopChannels; ++i)
        if (loopOwners_[static_cast<std::size_t>(i)] == player) return i;
    for (int i = 0; i < kLoopChannels; ++i) {
        if (loopOwners_[static_cast<std::size_t>(i)]) continue;
        loopOwners_[static_cast<std::size_t>(i)] = player;
        return i;
    }
    return -1;
}

void SdlAudioDevice::ReleaseLoopChannel(const void* player) {
    for (const void*& owner : loopOwners_)
        if (owner == player) owner = nullptr;
}

void SdlAudioDevice::Close() {
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    open_ = false;
}

}  // namespace engine
