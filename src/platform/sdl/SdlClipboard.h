#pragma once

#include "platform/core/IClipboard.h"

namespace engine {

// The desktop's (or phone's) clipboard through SDL; needs SDL's video to be running.
class SdlClipboard : public IClipboard {
public:
    std::string GetText() const override;
    bool SetText(std::string_view text) override;
};

}  // namespace engine
