/*
 * Builds save texts by hand and checks that decoding refuses bad contents with the right message,
 * even when the frame around them is sound. Values are put together as JSON, packed as CBOR and
 * framed, so a case can go wrong in the header, the structure or a single value. A well-formed
 * text at the end must decode to its entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/SaveText.h"
#include "support/SaveTextFrame.h"

using engine::SaveText;

namespace {

std::string Wrap(const std::string& packed, const std::string& header = "1") {
    return SaveTextFrame(packed, header);
}

std::string Cbor(const nlohmann::json& doc) {
    std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(doc);
    return {bytes.begin(), bytes.end()};
}

nlohmann::json Doc(int format, nlohmann::json ints) {
    return {{"format", format},
            {"int", ints},
            {"float", nlohmann::json::object()},
            {"string", nlohmann::json::object()}};
}

// {"format":1,"int":{"a":[[[…0…]]]},"float":{},"string":{}} nested `depth` arrays deep.
std::string Nested(std::size_t depth) {
    // Written byte by byte: 0x81 opens an array of one element, so each level costs a single byte.
    // The literals are split because a hex escape would swallow a following letter such as the f
    // of "format", and the zero is given with its length because it would otherwise end the
    // string.
    std::string bytes =
        "\xa4\x66"
        "format"
        "\x01"
        "\x63"
        "int"
        "\xa1\x61"
        "a";
    bytes.append(depth, '\x81');
    bytes += std::string("\x00", 1) +
             "\x65"
             "float"
             "\xa0"
             "\x66"
             "string"
             "\xa0";
    return bytes;
}

}  // namespace

TEST(SaveText, CraftedTextsWithAGoodChecksumAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::string good = Cbor(Doc(1, {{"Grade", 3}}));
    // The numbers lie just outside or far beyond their types: 2147483648 is one more than a 32-bit
    // int holds, and 1e300 fits a double but no float. At 50000 levels a decoder that recursed per
    // level could exhaust its stack.
    const std::vector<Case> cases = {
        {"nested 50000 deep", Wrap(Nested(50000)), "the save text holds no save"},
        {"nested one level", Wrap(Nested(1)), "the save text holds no save"},
        {"2^64-1", Wrap(Cbor(Doc(1, {{"Grade", UINT64_MAX}}))),
         "the save text holds a bad whole number under Grade"},
        {"2^31", Wrap(Cbor(Doc(1, {{"Grade", 2147483648LL}}))),
         "the save text holds a bad whole number under Grade"},
        {"header 0", Wrap(good, "0"), "the save text is damaged (no game wrote format 0)"},
        {"header -1", Wrap(good, "-1"), "the save text is damaged (no game wrote format -1)"},
        {"inner format 2", Wrap(Cbor(Doc(2, {{"Grade", 3}}))),
         "the save text is damaged (its values are of another format than its header)"},
        {"no inner format",
         Wrap(Cbor({{"int", nlohmann::json::object()},
                    {"float", nlohmann::json::object()},
                    {"string", nlohmann::json::object()}})),
         "the save text is damaged (its values are of another format than its header)"},
        {"float beyond range",
         Wrap(Cbor({{"format", 1},
                    {"int", nlohmann::json::object()},
                    {"float", {{"Volume", 1e300}}},
                    {"string", nlohmann::json::object()}})),
         "the save text holds a bad number under Volume"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveText::Decode(c.text).error, c.error) << c.name;

    // The same framing with good values is accepted, so the refusals above come from what each
    // case changed.
    SaveText::Decoded accepted = SaveText::Decode(Wrap(good));
    EXPECT_EQ(accepted.error, "");
    EXPECT_EQ(accepted.entries, (std::vector<engine::StoreEntry>{{"Grade", 3}}));
}
