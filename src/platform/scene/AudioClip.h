#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// A sound defined as a short score of synthesised tones, played one after another. The
// players only need its name and length; the window backend synthesises the samples.
class AudioClip {
public:
    enum class Wave : int { Sine, Square, Triangle, Saw, Noise };

    struct Tone {
        Wave wave = Wave::Sine;
        float frequency = 440;  // Hz at the start of the tone
        float endFrequency = 0; // Hz at its end; 0 keeps the start frequency
        float duration = 0.1f;  // seconds
        float volume = 1;       // 0..1
    };

    std::string name;  // resource name, "Sound/click"
    float length = 0;  // seconds
    std::vector<Tone> tones;

    // Null (with `error` set) when the definition is not an audio clip.
    static std::shared_ptr<const AudioClip> FromJson(const std::string& name, const nlohmann::json& j,
                                                     std::string& error);
};

}  // namespace engine
