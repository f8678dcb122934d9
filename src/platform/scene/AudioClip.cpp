#include "platform/scene/AudioClip.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {
namespace {

AudioClip::Tone ReadTone(const nlohmann::json& j) {
    AudioClip::Tone tone;
    ReadEnumField(j, "wave", tone.wave, {"sine", "square", "triangle", "saw", "noise"});
    ReadField(j, "frequency", tone.frequency);
    ReadField(j, "endFrequency", tone.endFrequency);
    ReadField(j, "duration", tone.duration);
    ReadField(j, "volume", tone.volume);
    if (tone.duration < 0 || tone.frequency < 0 || tone.endFrequency < 0)
        throw std::invalid_argument("a tone's frequency and duration cannot be negative");
    return tone;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromJson(const std::string& name, const nlohmann::json& j,
                                                     std::string& error) {
    try {
        if (!j.is_object() || !j.contains("length")) throw std::invalid_argument("not an audio clip: it has no \"length\"");
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        ReadField(j, "length", clip->length);
        if (clip->length < 0) throw std::invalid_argument("a clip's length cannot be negative");
        if (auto tones = j.find("tones"); tones != j.end())
            for (const auto& t : tones->get<std::vector<nlohmann::json>>()) clip->tones.push_back(ReadTone(t));
        return clip;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
