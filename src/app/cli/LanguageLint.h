#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

// The language table's part of `barnstack lint`: for every language column the table has, a
// key missing in it (a short row), an empty text, a "{0}" placeholder missing or extra
// beside the English text, and a text that does not fit the box of a template control
// showing its key even at the smallest font size, measured with the game's own fonts.
class LanguageLint {
public:
    explicit LanguageLint(engine::Resources& resources) : resources_(resources) {}

    // Findings as "language KEY CODE: message".
    std::vector<std::string> Run();

private:
    engine::Resources& resources_;
};
