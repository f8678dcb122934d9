#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Vec2.h"

namespace engine {

// A sprite of an atlas: one SVG file. The headless game reads only its size, pivot and
// nine-slice border from the root <svg> element; the window backend rasterises `svgPath`.
class Sprite {
public:
    // Nine-slice insets in pixels; all zero means the sprite stretches as a whole.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
        friend bool operator==(const Border&, const Border&) = default;
    };

    std::string name;        // resource name, "Atlas/UI/coin_02"
    Vec2 size{};             // the root's width and height, in pixels (what `SetNativeSize` uses)
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size at the sprite's origin (data-pivot)
    Border border{};         // data-border="left bottom right top"
    std::filesystem::path svgPath;

    // Null (with `error` set) when the text is not a well-formed SVG document with a usable root.
    static std::shared_ptr<const Sprite> FromSvg(const std::string& name, std::string_view text,
                                                 const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
