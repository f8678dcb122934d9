#pragma once

#include <cstdint>
#include <string>

// The bytes of a silent 16-bit mono WAV file at 8000 Hz lasting `seconds`.
inline std::string WavFile(double seconds) {
    auto le = [](std::uint64_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    std::string data(static_cast<std::size_t>(seconds * 16000), '\0');
    return "RIFF" + le(4 + 8 + fmt.size() + 8 + data.size(), 4) + "WAVE" + "fmt " + le(fmt.size(), 4) + fmt + "data" +
           le(data.size(), 4) + data;
}
