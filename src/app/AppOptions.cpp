/*
 * Reads the argument words from left to right into an AppOptions: an optional leading mode word,
 * then flags and options with a value. A problem is added to errors and reading goes on, so a
 * caller has to look at errors before it relies on the rest.
 */
#include "app/AppOptions.h"

#include <charconv>

AppOptions AppOptions::Parse(int argc, char** argv) {
    AppOptions o;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    if (i < args.size() && !args[i].starts_with("--")) o.mode = args[i++];
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--memory") {
            o.memoryStore = true;
        } else if (!hasValue) {
            // Tested before the options that take a value, so args[++i] in the branches below
            // stays inside the list.
            o.errors.push_back("missing value for " + a);
        } else if (a == "--save") {
            o.savePath = args[++i];
        } else if (a == "--script") {
            o.script = args[++i];
        } else if (a == "--resources") {
            o.resources = args[++i];
        } else if (a == "--seed") {
            const std::string& v = args[++i];
            std::uint32_t seed = 0;
            // from_chars stops at the first character it can't use, so "12x" is caught by the end
            // check.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size()) {
                o.errors.push_back("bad seed " + v);
            } else {
                o.seed = seed;
            }
        } else {
            o.errors.push_back("unknown option " + a);
        }
    }
    return o;
}
