/*
 * Packs a list of entries into one line of text and reads such a line back. Encode groups the
 * values by type in CBOR, compresses them, writes them as base64 and puts size, checksum and
 * version in front. Decode undoes this from the outside in, and each layer is checked before the
 * next one is opened. The first check that fails ends the work with an error and no entries, so a
 * caller never gets half a save. No state is kept between calls.
 */
#include "platform/store/SaveText.h"

#include <zlib.h>

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cfloat>
#include <cmath>
#include <vector>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;
namespace it = boost::archive::iterators;
using ToBase64 = it::base64_from_binary<it::transform_width<std::string::const_iterator, 6, 8>>;
using FromBase64 = it::transform_width<it::binary_from_base64<std::string::const_iterator>, 8, 6>;

std::string Base64(const std::string& bytes) {
    std::string text(ToBase64(bytes.begin()), ToBase64(bytes.end()));
    // Base64 text comes in groups of four, each for three bytes, and '=' fills the last group: 1
    // byte gives 2 characters and (3 - 1) % 3 = 2 signs, 3 bytes give 4 characters and none.
    text.append((3 - bytes.size() % 3) % 3, '=');
    return text;
}

bool IsBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    std::size_t end = text.find_last_not_of('=');
    // Text made only of '=' has no end to find, and more than two signs cannot come from whole
    // bytes: "QQ==" passes with 2, "Q===" fails with 3. A sign in the middle lies before `end` and
    // fails in the loop.
    if (end == std::string_view::npos || text.size() - end - 1 > 2) return false;
    for (std::size_t i = 0; i <= end; ++i) {
        char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
    }
    return true;
}

// Needs text that IsBase64 has passed, since Boost's iterator throws on a character outside its
// alphabet. The padding is cut off first so that it adds no bytes: "QQ==" is read as "QQ" and
// gives the one byte "A".
std::string FromBase64Text(std::string_view text) {
    std::string body(text.substr(0, text.find_first_of('=')));
    std::string bytes(FromBase64(body.cbegin()), FromBase64(body.cend()));
    return bytes;
}

std::uint32_t Crc(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The number must fill the whole text: "12x", an empty field and a value too big for T all fail,
// where from_chars alone would accept the 12.
template <class T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The next ':'-separated field of `rest`, taken off its front.
std::string_view Field(std::string_view& rest) {
    // From "1:ab:9" this returns "1" and leaves "ab:9". Without a colon the field is all that
    // remains and `rest` becomes empty, so a later call returns an empty field, which ParseNumber
    // refuses.
    std::size_t colon = rest.find(':');
    std::string_view field = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    return field;
}

// One CBOR head: its major type and its argument (a length, a count or a value).
bool ReadHead(std::string_view bytes, std::size_t& at, int& major, std::uint64_t& argument) {
    if (at >= bytes.size()) return false;
    auto first = static_cast<unsigned char>(bytes[at++]);
    // The top three bits are the major type, the low five the argument or its width. Values 24 to
    // 27 mean 1, 2, 4 or 8 bytes follow, highest first: 0x19 0x01 0x00 has major 0 and info 25, so
    // two bytes are read and the argument is 256.
    major = first >> 5;
    int info = first & 31;
    argument = static_cast<std::uint64_t>(info);
    if (info < 24) return true;
    // Indefinite lengths and reserved values: no save text holds them.
    if (info > 27) return false;
    std::size_t width = std::size_t{1} << (info - 24);
    if (bytes.size() - at < width) return false;
    argument = 0;
    for (std::size_t i = 0; i < width; ++i)
        argument = argument << 8 | static_cast<unsigned char>(bytes[at++]);
    return true;
}

// Walks the items without building them (the parser recurses into every level, so a crafted
// text nested thousands deep would overflow the stack): true when every container is within
// `maxNesting`, every length within the bytes and nothing follows the document.
bool Shallow(std::string_view bytes, std::size_t maxNesting) {
    std::vector<std::uint64_t> open{1};  // items still to read at each level; the document is one
    std::size_t at = 0;
    while (!open.empty()) {
        // A level with nothing left to read is closed, and reading goes on in the one around it;
        // when the outermost closes, the document is complete.
        if (open.back() == 0) {
            open.pop_back();
            continue;
        }
        --open.back();
        int major = 0;
        std::uint64_t argument = 0;
        if (!ReadHead(bytes, at, major, argument)) return false;
        bool sized = major == 2 || major == 3 || major == 4 || major == 5;
        if (sized && argument > bytes.size() - at) return false;  // each byte or item takes a byte at least
        // Strings are stepped over by their length. Numbers, including floats, need no step:
        // ReadHead has already taken their bytes as the argument.
        if (major == 2 || major == 3) at += static_cast<std::size_t>(argument);
        // `open` already holds the level for the document itself, so with a limit of 2 the outer
        // map is met at size 1, a typed map at size 2, and a container inside that at size 3,
        // which is refused. Tags (major 6) are refused too.
        if (major == 6 || ((major == 4 || major == 5) && open.size() > maxNesting)) return false;
        // A map of n pairs is n keys and n values. Doubling cannot overflow, as the length was
        // held against the bytes left just above.
        if (major == 4 || major == 5) open.push_back(major == 5 ? argument * 2 : argument);
    }
    return at == bytes.size();
}

}  // namespace

std::string SaveText::Encode(const std::vector<StoreEntry>& entries) {
    std::string packed = Pack(entries);
    // compressBound gives the largest size the result can have; compress2 then puts the real
    // length into `size`, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(packed.size()));
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
              reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()),
              Z_BEST_COMPRESSION);
    compressed.resize(size);
    // The unpacked size travels with the data because zlib's uncompress needs to be given a buffer
    // of the right size.
    std::string body = std::to_string(packed.size()) + ":" + Base64(compressed);
    std::string version = std::to_string(kFormat);
    return std::string(kPrefix) + version + ":" + Hex(Crc(version + ":" + body)) + ":" + body;
}

// Blanks and line breaks around the text are dropped, so a copy that picked some up still reads.
// The version is looked at before the checksum, so a text of a newer format is reported as newer
// even if its later fields differ.
SaveText::Decoded SaveText::Decode(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    if (!text.starts_with(kPrefix)) return Refuse("this is not a Barnstack save text");
    std::string_view rest = text.substr(kPrefix.size());
    std::string_view versionText = Field(rest);
    int version = 0;
    if (!ParseNumber(versionText, version)) return Refuse("the save text is damaged (no format version)");
    if (version < kFormat)
        return Refuse("the save text is damaged (no game wrote format " + std::string(versionText) + ")");
    if (version > kFormat)
        return Refuse("the save text was made by a newer version of the game (format " +
                      std::string(versionText) + "; this game reads up to " + std::to_string(kFormat) + ")");
    std::uint32_t crc = 0;
    // Field takes the checksum off the front first, so `rest` is then size and base64, the same
    // body Encode summed after the version.
    if (!ParseNumber(Field(rest), crc, 16) || Crc(std::string(versionText) + ":" + std::string(rest)) != crc)
        return Refuse("the save text is damaged (its checksum does not match)");
    std::size_t size = 0;
    // The claimed size is checked before a buffer of that size is made.
    if (!ParseNumber(Field(rest), size) || size > kMaxBytes || !IsBase64(rest))
        return Refuse("the save text is damaged");
    std::string compressed = FromBase64Text(rest);
    std::string packed(size, '\0');
    uLongf unpacked = static_cast<uLongf>(size);
    int code =
        uncompress(reinterpret_cast<Bytef*>(packed.data()), &unpacked,
                   reinterpret_cast<const Bytef*>(compressed.data()), static_cast<uLong>(compressed.size()));
    // Data larger than claimed makes uncompress fail for want of room; data smaller than claimed
    // shows in `unpacked`.
    if (code != Z_OK || unpacked != size) return Refuse("the save text is damaged (it does not unpack)");
    return Unpack(packed, version);
}

std::string SaveText::Pack(const std::vector<StoreEntry>& entries) {
    Json ints = Json::object(), floats = Json::object(), texts = Json::object();
    for (const StoreEntry& e : entries) {
        if (auto* i = std::get_if<int>(&e.value)) ints[e.key] = *i;
        if (auto* f = std::get_if<float>(&e.value)) floats[e.key] = *f;
        // Strings are stored as bytes, not as CBOR text, so a value need not be valid UTF-8 to
        // come back unchanged.
        if (auto* s = std::get_if<std::string>(&e.value)) texts[e.key] = Json::binary({s->begin(), s->end()});
    }
    Json doc = {{"format", kFormat}, {"int", ints}, {"float", floats}, {"string", texts}};
    std::vector<std::uint8_t> cbor = Json::to_cbor(doc);
    return {cbor.begin(), cbor.end()};
}

SaveText::Decoded SaveText::Unpack(const std::string& bytes, int format) {
    if (!Shallow(bytes, kMaxNesting)) return Refuse("the save text holds no save");
    // The flags ask for the whole input to be used and for a discarded document instead of an
    // exception when it does not parse.
    Json doc = Json::from_cbor(bytes, true, false);
    const char* parts[] = {"int", "float", "string"};
    if (doc.is_discarded() || !doc.is_object()) return Refuse("the save text holds no save");
    for (const char* part : parts)
        if (!doc.contains(part) || !doc[part].is_object()) return Refuse("the save text holds no save");
    // The format stands in the values as well as in the header, and the two must agree.
    if (!doc.contains("format") || doc["format"] != format)
        return Refuse("the save text is damaged (its values are of another format than its header)");
    Decoded out;
    for (auto& [key, value] : doc["int"].items()) {
        // An unsigned number beyond 2^63 would read as a negative one.
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned()
                         ? value.get<std::uint64_t>() <= INT32_MAX
                         : value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX);
        if (!fits) return Refuse("the save text holds a bad whole number under " + key);
        out.entries.push_back({key, static_cast<int>(value.get<std::int64_t>())});
    }
    for (auto& [key, value] : doc["float"].items()) {
        // A finite number beyond a float's range has no float to become.
        double number = value.is_number() ? value.get<double>() : 0;
        // Infinity and NaN pass, since a float can hold them, while 1e39 is refused. Something
        // that is not a number is never asked for its value: `number` stays 0 and the first test
        // refuses it.
        if (!value.is_number() || (std::isfinite(number) && std::fabs(number) > FLT_MAX))
            return Refuse("the save text holds a bad number under " + key);
        out.entries.push_back({key, static_cast<float>(number)});
    }
    for (auto& [key, value] : doc["string"].items()) {
        if (!value.is_binary()) return Refuse("the save text holds a bad text under " + key);
        const auto& b = value.get_binary();
        out.entries.push_back({key, std::string(b.begin(), b.end())});
    }
    return out;
}

SaveText::Decoded SaveText::Refuse(std::string why) {
    Decoded out;
    out.error = std::move(why);
    return out;
}

}  // namespace engine
