/*
 * Opens SDL's audio and the mixer, hands out players that share one device object, and on
 * destruction shuts everything down in the reverse order.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/StderrCapture.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    StderrCapture probing;
    bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (std::string said = probing.Take(); !said.empty())
        Log::Info("SdlAudio: the audio back end said: " + said);
    if (!opened) {
        Log::Warning(std::string("SdlAudio: no audio output, the game stays silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    // The mixer reserves the lowest channels, here 0 and 1, and leaves them out when a sound asks
    // for any free channel.
    Mix_ReserveChannels(SdlAudioDevice::kLoopChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Sounds stop before Close frees their chunks, and the chunks go while the mixer is still
    // open. Players that keep device_ then find it closed.
    Mix_HaltChannel(-1);
    device_->Close();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<IAudioPlayer> SdlAudio::CreatePlayer(const std::string&) {
    return std::make_unique<SdlAudioPlayer>(device_);
}

}  // namespace engine
