#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

namespace {

using engine::FontSet;
using engine::TextLayout;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        if (!fonts.HasFont()) GTEST_SKIP() << "no DejaVu font installed";
    }
    // The block's lines, as the texts of their runs joined.
    static std::vector<std::string> Lines(const TextLayout::Block& b) {
        std::vector<std::string> lines;
        int y = -1000;
        for (const TextLayout::Run& r : b.runs) {
            if (lines.empty() || r.y > y + 5) {
                lines.emplace_back();
                y = r.y;
            }
            lines.back() += r.text;
        }
        return lines;
    }

    FontSet fonts;
};

// Latin reads in DejaVu, Chinese and Japanese fall back glyph by glyph to Noto Sans CJK.
TEST_F(TextLayoutTest, EachGlyphComesFromTheFontThatHasIt) {
    if (!fonts.Get(FontSet::kCjk, 40, false)) GTEST_SKIP() << "no CJK font installed";
    TextLayout::Block b = TextLayout::Lay(fonts, "Lv 5 金币 コイン", 40, false, 0, 0);
    ASSERT_EQ(b.runs.size(), 4u);
    EXPECT_EQ(b.runs[0].text, "Lv 5 ");
    EXPECT_EQ(b.runs[0].slot, FontSet::kLatin);
    EXPECT_EQ(b.runs[1].text, "金币");
    EXPECT_EQ(b.runs[1].slot, FontSet::kCjk);
    EXPECT_EQ(b.runs[3].slot, FontSet::kCjk);
    EXPECT_GT(b.runs[1].x, b.runs[0].x);
}

// Lines break after spaces, and between CJK characters but never before a closing mark.
TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    int han = TextLayout::Lay(fonts, "现", 40, false, 0, 0).width;
    const Case cases[] = {
        {"one two", TextLayout::Lay(fonts, "one tw", 40, false, 0, 0).width, {"one", "two"}},
        {"one\ntwo", 1000, {"one", "two"}},
        {"unbreakable", 10, {"unbreakable"}},
        {"现金不足。", han * 4, {"现金不", "足。"}},  // the full stop never starts a line
        {"现金不足", han * 2, {"现金", "不足"}},
    };
    for (const Case& c : cases) {
        if (std::string(c.text).find("现") != std::string::npos && !fonts.Get(FontSet::kCjk, 40, false))
            continue;
        EXPECT_EQ(Lines(TextLayout::Lay(fonts, c.text, 40, false, c.width, 0)), c.lines) << c.text;
    }
}

// Fit shrinks the font until the text fits, down to its smallest size and no further.
TEST_F(TextLayoutTest, FitShrinksDownToTheSmallestSize) {
    int wide = TextLayout::Lay(fonts, "Nicht genug Münzen", 40, false, 0, 0).width;
    TextLayout::Block snug = TextLayout::Fit(fonts, "Nicht genug Münzen", 40, false, false, wide, 100, 1);
    EXPECT_TRUE(snug.fits);
    EXPECT_EQ(snug.pixels, 40);
    TextLayout::Block shrunk =
        TextLayout::Fit(fonts, "Nicht genug Münzen", 40, false, false, wide * 85 / 100, 100, 1);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.pixels, 40);
    EXPECT_GE(shrunk.pixels, TextLayout::MinPixels(40));
    EXPECT_LE(shrunk.width, wide * 85 / 100);
    TextLayout::Block tooBig =
        TextLayout::Fit(fonts, "Nicht genug Münzen", 40, false, false, wide / 3, 100, 1);
    EXPECT_FALSE(tooBig.fits);
    EXPECT_EQ(tooBig.pixels, TextLayout::MinPixels(40));
    // Wrapping where the box allows comes before shrinking.
    TextLayout::Block wrapped =
        TextLayout::Fit(fonts, "Nicht genug Münzen", 40, false, true, wide * 7 / 10, 200, 1);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(wrapped.pixels, 40);
}

TEST_F(TextLayoutTest, DamagedUtf8NeverReadsPastTheText) {
    const std::string bad[] = {"\xE4\xB8", "a\xF0", "\x80\x80", "\xC3(", std::string("x\0y", 3)};
    for (const std::string& text : bad) {
        TextLayout::Block b = TextLayout::Lay(fonts, text, 30, false, 50, 1);
        EXPECT_GE(b.height, 0);
    }
}

}  // namespace
