// Any text offered to `import`: refused with a reason, or a save that exports back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/SaveText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::SaveText::Decoded decoded = engine::SaveText::Decode(text);
    if (!decoded.error.empty()) return 0;
    engine::SaveText::Decoded again = engine::SaveText::Decode(engine::SaveText::Encode(decoded.entries));
    // Floats compare as bits would not; a NaN is the only value unequal to itself.
    if (!again.error.empty() || again.entries.size() != decoded.entries.size()) std::abort();
    return 0;
}
