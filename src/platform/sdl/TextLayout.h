#pragma once

#include <string>
#include <vector>

namespace engine {

class FontSet;

// Lays a text out in lines of runs, each run in the font that has its glyphs, the way the
// game draws it: lines break at newlines and, when a wrap width is given, after spaces and
// between Chinese or Japanese characters (never before a closing mark or after an opening
// one). Fit shrinks the font, down to kMinScale of its size, until the text fits its box.
class TextLayout {
public:
    static constexpr float kMinScale = 0.7f;

    struct Run {
        int slot = 0;  // FontSet::Slot
        std::string text;
        int x = 0;  // from the block's left edge
        int y = 0;  // the top of the run's font from the block's top
    };
    struct Block {
        std::vector<Run> runs;
        int width = 0;
        int height = 0;
        int pixels = 0;    // the font size used
        bool fits = true;  // false: too large for the box even at the smallest size
    };

    // align: 0 left, 1 centre, 2 right (each line within the block's width).
    static Block Lay(FontSet& fonts, const std::string& text, int pixels, bool bold, int wrapWidth,
                     int align);
    // The largest size from `pixels` down to kMinScale of it at which the text fits a box of
    // boxWidth × boxHeight (0: no limit that way); wraps at boxWidth when `wrap`.
    static Block Fit(FontSet& fonts, const std::string& text, int pixels, bool bold, bool wrap, int boxWidth,
                     int boxHeight, int align);
    static int MinPixels(int pixels);
};

}  // namespace engine
