/*
 * Turns a colour text into a colour, or nothing when it is not understood. A leading '#' sends the
 * rest to ParseHex; other text is lowered and looked up among the names. Both ways build one
 * 32-bit value with red in the top byte and alpha in the lowest, which FromRgba splits into
 * channels from 0 to 1.
 */
#include "frame/text/HtmlColor.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

struct Named {
    const char* name;
    std::uint32_t rgba;
};

// Names must be in lower case here, since TryParse lowers the text before comparing.
constexpr std::array<Named, 22> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
}};

engine::Color FromRgba(std::uint32_t v) {
    auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
    std::uint32_t v = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // More than eight digits push the first ones out of v, but the switch on the length then
        // refuses the text.
        v = v << 4 | static_cast<std::uint32_t>(d);
    }
    switch (digits.size()) {
        case 3: v = v << 4 | 0xF; [[fallthrough]];
        case 4: {  // one digit per channel: "F80" is "FF8800"
            std::uint32_t wide = 0;
            // Multiplying by 0x11 doubles a digit: 0xF becomes 0xFF and 8 becomes 0x88, so "F80"
            // ends as FF8800FF.
            for (int shift = 12; shift >= 0; shift -= 4) wide = wide << 8 | ((v >> shift) & 0xF) * 0x11;
            return FromRgba(wide);
        }
        // Without alpha digits the colour is opaque.
        case 6: return FromRgba(v << 8 | 0xFF);
        case 8: return FromRgba(v);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<engine::Color> HtmlColor::TryParse(std::string_view text) {
    if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1));
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNames)
        if (lower == n.name) return FromRgba(n.rgba);
    return std::nullopt;
}
