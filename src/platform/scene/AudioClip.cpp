/*
 * Turns the bytes of a sound file into an AudioClip with its length and loudness, without decoding
 * any Vorbis audio. FromFile picks a reader by the leading signature: ReadWav walks the chunks and
 * measures 16-bit samples through PcmBlockPeaks, while OggLength and OggPeak search the stream for
 * a few header fields. Both routes fill a WavFacts, whose length stays negative when nothing
 * usable was found, and FromFile turns that into the error.
 */
#include "platform/scene/AudioClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Assembles a little-endian number from the highest byte down: bytes 34 12 (hex) give 0x1234. It
// checks no bounds, so callers must ensure that at + bytes fits in b.
std::uint64_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

struct WavFacts {
    float length = -1;
    float peak = 1;
    std::vector<float> blockPeaks;
};

// The largest sample of each block of 16-bit PCM data, as fractions of full scale.
std::vector<float> PcmBlockPeaks(std::string_view data, std::uint64_t byteRate) {
    // Clearing the low bit keeps each block starting on a 16-bit sample: 88200 bytes per second
    // gives 4410 bytes. A rate below 40 rounds to 0, and the loop is then skipped rather than
    // never advancing.
    auto blockBytes =
        static_cast<std::size_t>(static_cast<double>(byteRate) * AudioClip::kBlockSeconds) & ~std::size_t{1};
    std::vector<float> peaks;
    for (std::size_t start = 0; start < data.size() && blockBytes > 0; start += blockBytes) {
        int most = 0;
        for (std::size_t at = start; at + 2 <= std::min(data.size(), start + blockBytes); at += 2) {
            auto v = static_cast<std::int16_t>(Little(data, at, 2));
            // -32768 has no 16-bit positive counterpart, so the magnitude is taken as an int;
            // 32768 / 32767 then passes 1 slightly, hence the cap below.
            most = std::max(most, std::abs(static_cast<int>(v)));
        }
        peaks.push_back(std::min(1.0f, static_cast<float>(most) / 32767.0f));
    }
    return peaks;
}

// RIFF chunks: "fmt " gives the bytes per second and the sample width, "data" the samples.
WavFacts ReadWav(std::string_view b) {
    std::uint64_t byteRate = 0;
    std::uint64_t bits = 0;
    // Chunks start after the 12-byte RIFF/WAVE header, each with a 4-byte id and a 4-byte size.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = Little(b, at + 4, 4);
        if (id == "fmt " && at + 24 <= b.size()) {
            byteRate = Little(b, at + 16, 4);
            bits = Little(b, at + 22, 2);
        }
        // Samples met before a usable "fmt " chunk are passed over, since the length is a division
        // by byteRate.
        if (id == "data" && byteRate > 0) {
            // The declared size is cut to the bytes present, so a truncated file gets the length
            // it really holds.
            std::string_view data = b.substr(at + 8, std::min<std::uint64_t>(size, b.size() - at - 8));
            WavFacts facts;
            facts.length = static_cast<float>(data.size()) / static_cast<float>(byteRate);
            if (bits == 16) {
                facts.blockPeaks = PcmBlockPeaks(data, byteRate);
                facts.peak = facts.blockPeaks.empty()
                                 ? 0
                                 : *std::max_element(facts.blockPeaks.begin(), facts.blockPeaks.end());
            }
            return facts;
        }
        // Chunk bodies are padded to an even size: a size of 5 moves on by 14 bytes, header
        // included.
        at += 8 + size + (size & 1);
    }
    return {};
}

// The standard comment a mastering tool writes; without it the stream may reach full scale.
float OggPeak(std::string_view b) {
    constexpr std::string_view kTag = "REPLAYGAIN_TRACK_PEAK=";
    std::size_t at = b.substr(0, 8192).find(kTag);
    if (at == std::string_view::npos) return 1;
    std::string_view digits = b.substr(at + kTag.size(), 16);
    float peak = 1;
    // Parsing stops at the first character that isn't part of a number, and peak keeps its 1 when
    // there is none. "inf" and "nan" do parse, which is why the result is tested for being finite.
    std::from_chars(digits.data(), digits.data() + digits.size(), peak);
    return std::isfinite(peak) ? std::clamp(peak, 0.0f, 1.0f) : 1.0f;
}

// The sample rate from the identification header, the sample count from the last page's
// granule position.
float OggLength(std::string_view b) {
    std::size_t id = b.find("\x01vorbis");
    std::size_t last = b.rfind("OggS");
    if (id == std::string_view::npos || id + 16 > b.size() || last == std::string_view::npos ||
        last + 14 > b.size())
        return -1;
    // The rate follows the packet type, "vorbis", a 4-byte version and a channel byte: 1 + 6 + 4 +
    // 1 = 12. A last granule position of 88200 at 44100 Hz gives 2 seconds.
    std::uint64_t rate = Little(b, id + 12, 4);
    std::uint64_t granule = Little(b, last + 6, 8);
    return rate > 0 ? static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate)) : -1;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::string& name, std::string_view bytes,
                                                     const std::filesystem::path& path, std::string& error) {
    WavFacts facts;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        facts = ReadWav(bytes);
    } else if (bytes.substr(0, 4) == "OggS") {
        facts.length = OggLength(bytes);
        facts.peak = OggPeak(bytes);
    }
    // Only a negative length is a failure; a WAV with an empty data chunk still makes a clip of
    // length 0.
    if (facts.length < 0) {
        error = "not a WAV or Ogg Vorbis sound";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = facts.length;
    clip->peak = facts.peak;
    clip->blockPeaks = std::move(facts.blockPeaks);
    clip->path = path;
    return clip;
}

}  // namespace engine
