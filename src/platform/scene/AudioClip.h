#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound file (WAV or Ogg Vorbis) under Sound/. The headless game needs only its name and
// length; the window backend plays the file.
class AudioClip {
public:
    std::string name;  // resource name, "Sound/click"
    float length = 0;  // seconds
    // The loudest sample as a fraction of full scale: measured in a 16-bit WAV, read from an
    // Ogg stream's REPLAYGAIN_TRACK_PEAK comment; 1 when unknown.
    float peak = 1;
    // The loudest sample of each kBlockSeconds, for a 16-bit WAV; empty otherwise.
    std::vector<float> blockPeaks;
    static constexpr float kBlockSeconds = 0.05f;
    std::filesystem::path path;

    // Null (with `error` set) when `bytes` are neither a PCM WAV nor an Ogg Vorbis stream.
    static std::shared_ptr<const AudioClip> FromFile(const std::string& name, std::string_view bytes,
                                                     const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
