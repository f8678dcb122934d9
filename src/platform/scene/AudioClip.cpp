/*
 * Works out how long a sound lasts from its header fields, without decoding any samples. FromFile
 * picks the WAV or Ogg reader by the leading bytes, and both readers answer -1 when they can't
 * tell, which FromFile turns into an error and a null clip.
 */
#include "platform/scene/AudioClip.h"

#include <cstdint>

namespace engine {
namespace {

// Reads from the highest byte down, so 44 AC 00 00 gives 0xAC44, or 44100. The caller must have
// checked that the bytes exist. The unsigned cast keeps bytes above 7F from being sign-extended.
std::uint64_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// RIFF chunks: "fmt " gives the bytes per second, "data" the sample bytes.
float WavLength(std::string_view b) {
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = Little(b, at + 4, 4);
        if (id == "fmt " && at + 20 <= b.size()) byteRate = Little(b, at + 16, 4);
        // The size is capped at the bytes really present, so a cut-off file gets the length it can
        // play: 176400 bytes at 88200 per second last 2 seconds.
        if (id == "data" && byteRate > 0)
            return static_cast<float>(std::min<std::uint64_t>(size, b.size() - at - 8)) / static_cast<float>(byteRate);
        // Chunks are padded to an even size: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

// The sample rate from the identification header, the sample count from the last page's
// granule position.
float OggLength(std::string_view b) {
    std::size_t id = b.find("\x01vorbis");
    std::size_t last = b.rfind("OggS");
    if (id == std::string_view::npos || id + 16 > b.size() || last == std::string_view::npos || last + 14 > b.size())
        return -1;
    // The rate follows the 7 byte marker, a 4 byte version and a channel byte, hence offset 12. A
    // granule position of 96000 at 48000 Hz gives 2 seconds.
    std::uint64_t rate = Little(b, id + 12, 4);
    std::uint64_t granule = Little(b, last + 6, 8);
    return rate > 0 ? static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate)) : -1;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::string& name, std::string_view bytes,
                                                     const std::filesystem::path& path, std::string& error) {
    float length = -1;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") length = WavLength(bytes);
    else if (bytes.substr(0, 4) == "OggS") length = OggLength(bytes);
    if (length < 0) {
        error = "not a WAV or Ogg Vorbis sound";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    clip->path = path;
    return clip;
}

}  // namespace engine
