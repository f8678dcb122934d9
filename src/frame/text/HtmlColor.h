#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Color.h"

// The HTML colour texts of the layout files: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and
// the basic colour names ("red", "grey", ...), in any letter case.
class HtmlColor {
public:
    static std::optional<engine::Color> TryParse(std::string_view text);
};
