/*
 * Checks that the console answers out-of-range and non-finite numbers with an error line and still
 * accepts ordinary ones. The fixture boots one whole game, and each line is run through Run, which
 * keeps the first line of the answer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/Console.h"
#include "app/ConsoleApp.h"
#include "app/GameHost.h"

namespace {

// The console refuses what it cannot do in reasonable time, or at all, with an error line.
class ConsoleLimits : public ::testing::Test {
protected:
    ConsoleLimits() : host_(Options()) {
        RegisterAllCommands(console_, host_);
        host_.Boot();
    }
    static AppOptions Options() {
        AppOptions options;
        options.memoryStore = true;
        options.seed = 1;
        return options;
    }
    std::string Run(const std::string& line) {
        std::vector<std::string> out = console_.Execute(line);
        // No output becomes an empty string, which fails both the "error:" and the "ok" checks.
        return out.empty() ? "" : out.front();
    }

    // Declared before the console, so it outlives the commands registered against it.
    GameHost host_;
    Console console_;
};

TEST_F(ConsoleLimits, OutOfReachNumbersAreRefused) {
    // NaN has its own cases because it compares false with any bound, so a plain "greater than the
    // limit" test would let it pass.
    for (const char* line : {"advance 1e9", "advance 3600 100000", "advance 1e19", "advance 1 1e308", "advance nan",
                             "advance inf", "advance 1 nan", "clock +1e13", "clock +inf", "clock -1e10", "clock +nan",
                             "log nan", "fmt acnum 1 0 1e300", "fmt acnum nan"}) {
        EXPECT_EQ(Run(line).rfind("error:", 0), 0u) << line;
    }
    EXPECT_EQ(Run("advance 2"), "ok");
    EXPECT_EQ(Run("clock +3600"), "ok");
    EXPECT_EQ(Run("clock -3600"), "ok");
}

}  // namespace
