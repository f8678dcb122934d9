#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's text clipboard: how a player carries an exported save to another device.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Empty when the clipboard holds no text.
    virtual std::string GetText() const = 0;
    // False when the text could not be placed.
    virtual bool SetText(std::string_view text) = 0;
};

}  // namespace engine
