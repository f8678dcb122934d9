/*
 * Turns a UTF-8 string into positioned runs of text, one font to a run. Decode tags each character
 * with its byte range and font slot, and the later steps pass index ranges into that glyph list,
 * cutting strings out of the text by the byte offsets. Lay splits at newlines, lets Wrap break
 * each paragraph when a width is given, then stacks and aligns the lines. Fit repeats Lay at
 * smaller sizes, decoding again each time because slots are looked up per size.
 */
#include "platform/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/sdl/FontSet.h"

namespace engine {
namespace {

// begin and end are byte offsets into the source text, end exclusive, so a stretch of neighbouring
// glyphs is one substring.
struct Glyph {
    char32_t c;
    std::size_t begin;
    std::size_t end;
    int slot;
};

// One character from UTF-8; a byte that starts none reads as itself.
char32_t Next(const std::string& s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(at);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // at + extra is the index of the last byte needed. A sequence cut short by the end of the
    // string falls back to one byte, so nothing is read past it.
    if (extra && at + extra >= s.size()) extra = 0;
    // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and the loop makes
    // (3 << 6) | 0x29 = 0xE9.
    char32_t c = extra ? b & (0x3F >> extra) : b;
    for (int i = 1; i <= extra; ++i) {
        // A bad continuation consumes only the lead byte, so the byte that broke the sequence is
        // decoded afresh.
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return b;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += 1 + extra;
    return c;
}

std::vector<Glyph> Decode(FontSet& fonts, const std::string& text, int pixels, bool bold) {
    std::vector<Glyph> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t begin = at;
        char32_t c = Next(text, at);
        out.push_back({c, begin, at, fonts.SlotFor(c, pixels, bold)});
    }
    return out;
}

// Scripts written without spaces, where a line may break between any two characters.
bool Unspaced(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool Among(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool NoBreakBefore(char32_t c) {
    return Among(c,
                 U"、。，．！？）」』】〉》〕：；ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]}%");
}
bool NoBreakAfter(char32_t c) { return Among(c, U"（「『【〈《〔([{"); }

bool BreakBetween(char32_t before, char32_t after) {
    // Spaces stay with the line they follow, where TrimEnd can drop them, and never start a
    // wrapped line after a break.
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (Unspaced(before) || Unspaced(after)) && !NoBreakBefore(after) && !NoBreakAfter(before);
}

// Width of glyphs [a, b): each stretch in one font measured by SDL_ttf, kerning included.
int Width(FontSet& fonts, const std::string& text, const std::vector<Glyph>& g, std::size_t a, std::size_t b,
          int pixels, bool bold) {
    int width = 0;
    for (std::size_t i = a; i < b;) {
        std::size_t j = i;
        while (j < b && g[j].slot == g[i].slot) ++j;
        int w = 0, h = 0;
        // A slot without a font adds no width.
        if (TTF_Font* font = fonts.Get(g[i].slot, pixels, bold))
            TTF_SizeUTF8(font, text.substr(g[i].begin, g[j - 1].end - g[i].begin).c_str(), &w, &h);
        width += w;
        i = j;
    }
    return width;
}

struct Line {
    std::size_t a;
    std::size_t b;
};

std::size_t TrimEnd(const std::vector<Glyph>& g, std::size_t a, std::size_t b) {
    while (b > a && g[b - 1].c == ' ') --b;
    return b;
}

// Greedy: each line takes pieces between break chances while they fit; a piece wider than
// the line stays whole, for Fit to shrink.
void Wrap(FontSet& fonts, const std::string& text, const std::vector<Glyph>& g, std::size_t a, std::size_t b,
          int pixels, bool bold, int wrapWidth, std::vector<Line>& lines) {
    std::size_t start = a, end = a;
    for (std::size_t i = a; i < b;) {
        std::size_t next = i + 1;
        while (next < b && !BreakBetween(g[next - 1].c, g[next].c)) ++next;
        // Trailing spaces are left out of the measure, so they never push a word down. With
        // wrapWidth 100, "aaa" filling 60 and "aaa bbb" filling 115, the line closes after "aaa"
        // and "bbb" starts the next. end > start keeps a too wide first piece from closing an
        // empty line.
        if (end > start && Width(fonts, text, g, start, TrimEnd(g, start, next), pixels, bold) > wrapWidth) {
            lines.push_back({start, TrimEnd(g, start, end)});
            start = end;
        }
        end = next;
        i = next;
    }
    // Reached for an empty range too, so a blank paragraph still gives a line.
    lines.push_back({start, TrimEnd(g, start, end)});
}

struct Metrics {
    int height;
    int ascent;
};

// The Latin font counts even when the line has no glyphs, which gives blank lines their height.
Metrics LineMetrics(FontSet& fonts, const std::vector<Glyph>& g, const Line& line, int pixels, bool bold) {
    Metrics m{0, 0};
    bool cjk = std::any_of(g.begin() + static_cast<long>(line.a), g.begin() + static_cast<long>(line.b),
                           [](const Glyph& x) { return x.slot == FontSet::kCjk; });
    for (int slot : {static_cast<int>(FontSet::kLatin), cjk ? static_cast<int>(FontSet::kCjk) : -1}) {
        TTF_Font* font = slot < 0 ? nullptr : fonts.Get(slot, pixels, bold);
        if (!font) continue;
        int descent = TTF_FontHeight(font) - TTF_FontAscent(font);
        int ascent = TTF_FontAscent(font);
        // height - ascent is the deepest descent so far, so height must be updated before ascent.
        // Ascent 20 and descent 5, then 18 and 8, give 25 and then 28, not 26.
        m.height = std::max(m.height - m.ascent, descent) + std::max(m.ascent, ascent);
        m.ascent = std::max(m.ascent, ascent);
    }
    return m;
}

}  // namespace

TextLayout::Block TextLayout::Lay(FontSet& fonts, const std::string& text, int pixels, bool bold,
                                  int wrapWidth, int align) {
    Block block;
    block.pixels = pixels;
    std::vector<Glyph> g = Decode(fonts, text, pixels, bold);
    std::vector<Line> lines;
    // The newline belongs to no line. Empty text gives one empty line, and a closing newline adds
    // one.
    for (std::size_t a = 0;;) {
        std::size_t b = a;
        while (b < g.size() && g[b].c != '\n') ++b;
        if (wrapWidth > 0) Wrap(fonts, text, g, a, b, pixels, bold, wrapWidth, lines);
        else lines.push_back({a, b});
        if (b >= g.size()) break;
        a = b + 1;
    }
    // Each run measured once: a line is as wide as its runs, and aligns once all are known.
    std::vector<int> widths;
    std::vector<std::size_t> firstRuns;
    for (const Line& line : lines) {
        Metrics m = LineMetrics(fonts, g, line, pixels, bold);
        firstRuns.push_back(block.runs.size());
        int x = 0;
        for (std::size_t i = line.a; i < line.b;) {
            std::size_t j = i;
            while (j < line.b && g[j].slot == g[i].slot) ++j;
            TTF_Font* font = fonts.Get(g[i].slot, pixels, bold);
            // Runs of a line share a baseline: in a line of ascent 20, a font of ascent 18 starts
            // 2 pixels lower.
            Run run{g[i].slot, text.substr(g[i].begin, g[j - 1].end - g[i].begin), x,
                    block.height + m.ascent - (font ? TTF_FontAscent(font) : m.ascent)};
            x += Width(fonts, text, g, i, j, pixels, bold);
            block.runs.push_back(std::move(run));
            i = j;
        }
        widths.push_back(x);
        block.width = std::max(block.width, x);
        block.height += m.height;
    }
    // An end mark, so that firstRuns[n + 1] exists for the last line.
    firstRuns.push_back(block.runs.size());
    // For a block 200 wide and a line of 140, align 1 shifts by 60 * 1 / 2 = 30 and align 2 by 60.
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (std::size_t r = firstRuns[n]; r < firstRuns[n + 1]; ++r)
            block.runs[r].x += (block.width - widths[n]) * align / 2;
    return block;
}

int TextLayout::MinPixels(int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * kMinScale)));
}

TextLayout::Block TextLayout::Fit(FontSet& fonts, const std::string& text, int pixels, bool bold, bool wrap,
                                  int boxWidth, int boxHeight, int align) {
    const int least = MinPixels(pixels);
    for (int size = pixels;;) {
        Block b = Lay(fonts, text, size, bold, wrap ? boxWidth : 0, align);
        b.fits = (boxWidth <= 0 || b.width <= boxWidth) && (boxHeight <= 0 || b.height <= boxHeight);
        if (b.fits || size <= least) return b;
        // Drops about a tenth, at least one pixel, and stops at the minimum: from 30 the sizes
        // tried are 30, 27, 24 and 21.
        size = std::max(least, std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.9f)));
    }
}

}  // namespace engine
