/*
 * Checks where the save file goes: the pure rule first, with both directories passed in, then the
 * lookup that reads the real environment and yields to an explicit path.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/store/SavePath.h"

using namespace engine;

TEST(StoreSavePath, DefaultFollowsTheDataHomeRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // A trailing slash is not doubled, an empty or relative data home falls back to the home
    // directory, and with neither the path starts at the current directory.
    const Case cases[] = {
        {"/data", "/home/p", "/data/barnstack/save.db"},
        {"/data/", "/home/p", "/data/barnstack/save.db"},
        {"", "/home/p", "/home/p/.local/share/barnstack/save.db"},
        {"relative/data", "/home/p", "/home/p/.local/share/barnstack/save.db"},
        {"", "", "./barnstack/save.db"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavePath::Default(c.xdgDataHome, c.home), c.expected) << c.xdgDataHome << " | " << c.home;
    }
}

TEST(StoreSavePath, SaveOptionOverridesTheEnvironment) {
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(SavePath::Resolve(), "/xdg/barnstack/save.db");
    EXPECT_EQ(SavePath::Resolve("my/save.db"), "my/save.db");
    if (previous) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
