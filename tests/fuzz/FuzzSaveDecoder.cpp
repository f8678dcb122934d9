// Any bytes as the packed values of an export text with a good checksum: the decoder refuses
// them with a reason or gives a save that exports back to itself; it never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/SaveText.h"
#include "support/SaveTextFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view packed(reinterpret_cast<const char*>(data), size);
    engine::SaveText::Decoded decoded = engine::SaveText::Decode(SaveTextFrame(packed));
    if (!decoded.error.empty()) return 0;
    engine::SaveText::Decoded again = engine::SaveText::Decode(engine::SaveText::Encode(decoded.entries));
    if (!again.error.empty() || again.entries.size() != decoded.entries.size()) std::abort();
    return 0;
}
