/*
 * Cuts up and converts the text cells of design tables. Trim and Split return views into the
 * caller's text, so that text must outlive them. The number parses trim, drop a plus sign and let
 * from_chars read to the very end, giving nothing for blank or malformed text.
 */
#include "refdata/parser/CellText.h"

#include "frame/text/TextFormat.h"

#include <cctype>
#include <charconv>

namespace {

// The carriage return counts as blank, so one left at the end of a line after splitting at the
// line feed is trimmed away.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Drops a leading "+", which from_chars does not take, unless a second sign follows.
std::string_view StripPlus(std::string_view s) {
    // "+5" becomes "5", but "+-5" keeps its plus, so from_chars refuses it instead of reading -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <typename N>
std::optional<N> ParseWhole(std::string_view text) {
    std::string_view s = StripPlus(CellText::Trim(text));
    if (s.empty()) return std::nullopt;
    N value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: ec catches numbers out of range for N, and end catches leftovers, as
    // in "12a", where from_chars succeeds after "12".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view CellText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> CellText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    // The text after the last separator is a piece too, so "a;;b;" split at ";" gives "a", "", "b"
    // and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

bool CellText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<int> CellText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> CellText::ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> CellText::ParseFloat(std::string_view text) {
    std::string_view s = StripPlus(Trim(text));
    if (s.empty()) return std::nullopt;
    float value = 0;
    // from_chars also takes "inf" and "nan", so a caller that needs a finite number must check, as
    // RefBase::GetFloat does.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<bool> CellText::ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    return std::nullopt;
}

std::string CellText::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<FormatArg> values(args.begin(), args.end());
    return TextFormat::Composite(format, values);
}
