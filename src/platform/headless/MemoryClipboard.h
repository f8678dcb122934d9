#pragma once

#include <string>

#include "platform/core/IClipboard.h"

namespace engine {

// Headless clipboard: a text kept in memory, which the console can read and fill.
class MemoryClipboard : public IClipboard {
public:
    std::string GetText() const override { return text_; }
    bool SetText(std::string_view text) override {
        text_ = text;
        return true;
    }

private:
    std::string text_;
};

}  // namespace engine
