#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreEntry.h"

namespace engine {

// The whole save as one line of text, to copy to another device or keep aside:
// "barnstack-save:<format>:<crc32>:<bytes>:<base64 of the zlib-compressed values>".
// The checksum covers everything after it, so a damaged copy is refused before it is read.
class SaveText {
public:
    struct Decoded {
        std::vector<StoreEntry> entries;
        std::string error;  // empty when the text was a good save
    };
    static constexpr std::string_view kPrefix = "barnstack-save:";
    // The layout of the text, apart from the file's: every game so far writes 1.
    static constexpr int kFormat = 1;
    // The values are one map of typed maps: nothing in a save is nested deeper.
    static constexpr std::size_t kMaxNesting = 2;
    // Bigger than any real save; a text claiming more is refused before anything is unpacked.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    static std::string Encode(const std::vector<StoreEntry>& entries);
    static Decoded Decode(std::string_view text);

private:
    static std::string Pack(const std::vector<StoreEntry>& entries);
    static Decoded Unpack(const std::string& bytes, int format);
    static Decoded Refuse(std::string why);
};

}  // namespace engine
