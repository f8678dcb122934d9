/*
 * Builds a Sprite from the text of an SVG file without drawing it. FromSvg passes the text through
 * expat, keeps only the root element's attributes and takes size, pivot and border from them. The
 * helpers throw on bad input, and FromSvg turns the exception into a null result with the message
 * in its error argument. The size is read before the border, because the border is checked against
 * it.
 */
#include "platform/scene/Sprite.h"

#include <charconv>
#include <cmath>
#include <expat.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Larger sprites would cost the renderer more memory than any phone screen can show.
constexpr float kMaxSide = 4096;
// 4 << 20 is 4194304 bytes, which also keeps the cast of the length to int in ReadRoot lossless.
constexpr std::size_t kMaxFileBytes = 4 << 20;

using Attributes = std::map<std::string, std::string, std::less<>>;

struct RootReader {
    bool seen = false;
    std::string element;
    Attributes attributes;
};

void OnStart(void* data, const XML_Char* element, const XML_Char** attributes) {
    auto* reader = static_cast<RootReader*>(data);
    // Expat calls this for each element in document order, so the first call is the root and the
    // rest are ignored.
    if (reader->seen) return;
    reader->seen = true;
    reader->element = element;
    // The array alternates names and values and ends with a null: width="64" arrives as "width",
    // then "64".
    for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) reader->attributes.emplace(a[0], a[1]);
}

// The whole document must be well-formed; only the root's attributes are kept.
Attributes ReadRoot(std::string_view text) {
    if (text.size() > kMaxFileBytes) throw std::invalid_argument("the file is larger than 4 MiB");
    RootReader reader;
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) throw std::runtime_error("out of memory");
    XML_SetUserData(parser, &reader);
    XML_SetStartElementHandler(parser, OnStart);
    // XML_TRUE marks this as the last piece of input, so an element left open is reported here as
    // an error.
    bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    // Built before the parser is freed, since the error code and line number are read from it.
    std::string message = ok ? ""
                             : std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                                   std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    if (!ok) throw std::invalid_argument("not well-formed XML: " + message);
    if (reader.element != "svg") throw std::invalid_argument("the root element is not <svg>");
    // The move is spelled out because returning a member of a local object would otherwise copy
    // it.
    return std::move(reader.attributes);
}

// Numbers separated by white space or commas, as SVG writes lists.
std::vector<float> Numbers(std::string_view text, std::string_view what) {
    std::vector<float> out;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < text.size()) {
        if (separator(text[i])) {
            ++i;
            continue;
        }
        float value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan", hence the second test.
        if (ec != std::errc() || !std::isfinite(value))
            throw std::invalid_argument(std::string(what) + " is not a list of numbers");
        out.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
        // from_chars stops at the first character it cannot use, so without this check "12abc"
        // would read as 12.
        if (i < text.size() && !separator(text[i]))
            throw std::invalid_argument(std::string(what) + " is not a list of numbers");
    }
    return out;
}

// A missing attribute gives nullopt and leaves the default to the caller; one that is present with
// the wrong count throws.
std::optional<std::vector<float>> NumbersOf(const Attributes& a, const char* key, std::size_t count) {
    auto it = a.find(key);
    if (it == a.end()) return std::nullopt;
    auto values = Numbers(it->second, key);
    if (values.size() != count)
        throw std::invalid_argument(std::string(key) + " needs " + std::to_string(count) + " numbers");
    return values;
}

// A length in user units: a plain number or one ending in "px".
std::optional<float> Length(const Attributes& a, const char* key) {
    auto it = a.find(key);
    if (it == a.end()) return std::nullopt;
    std::string_view text = it->second;
    // "64px" becomes "64"; another unit such as "64em" fails in Numbers.
    if (text.ends_with("px")) text.remove_suffix(2);
    auto values = Numbers(text, key);
    if (values.size() != 1) throw std::invalid_argument(std::string(key) + " is not a length in pixels");
    return values[0];
}

Vec2 ReadSize(const Attributes& a) {
    auto width = Length(a, "width");
    auto height = Length(a, "height");
    // The viewBox fills in only the missing side: width="100" with viewBox="0 0 128 64" gives 100
    // by 64. With both sides present it is not read at all.
    if (!width || !height) {
        auto box = NumbersOf(a, "viewBox", 4);
        if (!box) throw std::invalid_argument("the root has no width and height");
        if (!width) width = (*box)[2];
        if (!height) height = (*box)[3];
    }
    if (!(*width > 0 && *width <= kMaxSide && *height > 0 && *height <= kMaxSide))
        throw std::invalid_argument("width and height must be between 0 and 4096 pixels");
    return {*width, *height};
}

Sprite::Border ReadBorder(const Attributes& a, Vec2 size) {
    auto values = NumbersOf(a, "data-border", 4);
    if (!values) return {};
    Sprite::Border b{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    // Opposite insets may meet but not cross: on a width of 100, left 60 with right 40 passes and
    // right 41 throws.
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > size.x ||
        b.bottom + b.top > size.y)
        throw std::invalid_argument("data-border must be insets that fit inside the size");
    return b;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromSvg(const std::string& name, std::string_view text,
                                              const std::filesystem::path& path, std::string& error) {
    try {
        Attributes root = ReadRoot(text);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->svgPath = path;
        sprite->size = ReadSize(root);
        if (auto pivot = NumbersOf(root, "data-pivot", 2)) sprite->pivot = {(*pivot)[0], (*pivot)[1]};
        sprite->border = ReadBorder(root, sprite->size);
        return sprite;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
