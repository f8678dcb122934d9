/*
 * Expands composite format strings into text. One pass over the format copies plain characters and
 * doubled braces, and hands each braced item to a parser that splits it into argument index,
 * alignment and inner format. The chosen argument writes itself into a temporary string, which is
 * padded and appended. Any failure throws away the partial result, so a caller gets either the
 * full expansion or the format as it was passed in.
 */
#include "frame/text/TextFormat.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"

namespace {

struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

// Parses "0,-5:#0.0" (the text between the braces).
std::optional<Item> ParseItem(std::string_view body) {
    Item item;
    // The colon is looked for first, so a comma inside the inner format is not taken for an
    // alignment: "0:#,0" gives index 0 and format "#,0".
    std::size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
        item.format = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    std::size_t comma = body.find(',');
    std::string_view index = body.substr(0, comma);
    auto r = std::from_chars(index.data(), index.data() + index.size(), item.index);
    // The parse must end exactly at the end of the text, so "0x" or "0 " is refused instead of
    // reading as 0.
    if (index.empty() || r.ec != std::errc() || r.ptr != index.data() + index.size()) return std::nullopt;
    if (comma != std::string_view::npos) {
        std::string_view align = body.substr(comma + 1);
        auto a = std::from_chars(align.data(), align.data() + align.size(), item.alignment);
        if (align.empty() || a.ec != std::errc() || a.ptr != align.data() + align.size()) return std::nullopt;
    }
    return item;
}

// Positive alignment pads on the left, negative on the right; the width counts bytes. "ab" with 5
// gets three spaces before it, and text longer than the width is never cut.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

bool Expand(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') return false;
            out += '}';
            ++i;
        } else if (c != '{') {
            out += c;
        } else if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else {
            std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) return false;
            auto item = ParseItem(format.substr(i + 1, close - i - 1));
            if (!item || item->index >= args.size()) return false;
            std::string text;
            args[item->index].AppendTo(text, item->format);
            AppendAligned(out, text, item->alignment);
            // The loop's own increment then steps past the closing brace.
            i = close;
        }
    }
    return true;
}

}  // namespace

std::string TextFormat::Composite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    if (Expand(out, format, args)) return out;
    engine::Log::Error("Format error: " + std::string(format));
    return std::string(format);
}
