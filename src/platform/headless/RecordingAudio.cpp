/*
 * Creates players that share ownership of one call log, so the log lives on while a player still
 * holds it, and filters that log by action.
 */
#include "platform/headless/RecordingAudio.h"

#include "platform/headless/RecordingAudioPlayer.h"

namespace engine {

std::unique_ptr<IAudioPlayer> RecordingAudio::CreatePlayer(const std::string& name) {
    players_.push_back(name);
    return std::make_unique<RecordingAudioPlayer>(name, calls_);
}

std::vector<AudioCall> RecordingAudio::CallsOf(const std::string& action) const {
    std::vector<AudioCall> out;
    for (const AudioCall& call : *calls_)
        if (call.action == action) out.push_back(call);
    return out;
}

}  // namespace engine
