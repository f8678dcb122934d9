/*
 * Turns a key pattern and its parts into the text of a store key by copying the literal stretches
 * and appending one part per placeholder.
 */
#include "frame/save/SaveKey.h"

#include <charconv>

void SaveKey::Part::AppendTo(std::string& out) const {
    if (!isNumber_) {
        out.append(name_);
        return;
    }
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number_).ptr);
}

std::string SaveKey::Fill(std::string_view pattern, std::initializer_list<Part> parts) {
    std::string key;
    Fill(key, pattern, parts);
    return key;
}

void SaveKey::Fill(std::string& out, std::string_view pattern, std::initializer_list<Part> parts) {
    // `pattern` and the parts' names must not view `out`, which is emptied first.
    out.clear();
    const Part* next = parts.begin();
    while (!pattern.empty()) {
        std::size_t open = pattern.find('{');
        std::size_t close = pattern.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        out.append(pattern.substr(0, open));
        // Placeholders beyond the last part vanish; spare parts are ignored.
        if (next != parts.end()) (next++)->AppendTo(out);
        pattern.remove_prefix(close + 1);
    }
    out.append(pattern);
}
