#pragma once

#include <cstdint>
#include <string>

// The bytes of a 16-bit mono WAV file at 8000 Hz lasting `seconds`: silent, or a square wave
// peaking at `peak` of full scale.
inline std::string WavFile(double seconds, double peak = 0) {
    auto le = [](std::uint64_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    std::string data(static_cast<std::size_t>(seconds * 16000), '\0');
    auto level = static_cast<std::int16_t>(peak * 32767);
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        auto v = static_cast<std::uint16_t>((i / 2) % 2 ? -level : level);
        data[i] = static_cast<char>(v & 0xFF);
        data[i + 1] = static_cast<char>(v >> 8);
    }
    return "RIFF" + le(4 + 8 + fmt.size() + 8 + data.size(), 4) + "WAVE" + "fmt " + le(fmt.size(), 4) + fmt +
           "data" + le(data.size(), 4) + data;
}
