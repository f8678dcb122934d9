/*
 * Pushes the console and the boot to their numeric edges. One part sends the commands values that
 * are too large, not finite or too costly, and expects an error line in place of a hang or a
 * crash; the other boots the game on a copied resource folder whose first world starts at the
 * largest int.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"

namespace {

// The console refuses what it cannot do in reasonable time, or at all, with an error line.
class ConsoleLimits : public ::testing::Test {
protected:
    ConsoleLimits() : host_(Options()) {
        // Commands are registered with the host before it boots, the order the other console tests
        // use as well.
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
        // No output reads as an empty text, which matches neither "ok" nor an error and so fails
        // the check.
        return out.empty() ? "" : out.front();
    }

    GameHost host_;
    Console console_;
};

TEST_F(ConsoleLimits, OutOfReachNumbersAreRefused) {
    // 1e19 is beyond a signed 64-bit integer, and nan compares false with any limit, so a plain
    // range check could let it through. "advance 3600 100000" is refused for its product: 3600 x
    // 100060 is about 360 million.
    for (const char* line :
         {"advance 1e9", "advance 3600 100000", "advance 1e19", "advance 1 1e308", "advance nan",
          "advance inf", "advance 1 nan", "clock +1e13", "clock +inf", "clock -1e10", "clock +nan", "log nan",
          "fmt acnum 1 0 1e300", "fmt acnum nan"}) {
        EXPECT_EQ(Run(line).rfind("error:", 0), 0u) << line;
    }
    // Capped by the work: a million one-second frames would take minutes.
    EXPECT_EQ(Run("advance 1000000 1"),
              "error: advance takes at most SECONDS x (FPS + 60) = 1200000 at once (10000 "
              "seconds at 60 frames a second); split it into shorter steps");
    EXPECT_EQ(Run("advance 2"), "ok");
    EXPECT_EQ(Run("clock +3600"), "ok");
    EXPECT_EQ(Run("clock -3600"), "ok");
}

// The game starts on tables a hostile player wrote, prices and all: the first world's
// factories start at the largest int.
TEST(ConsoleHostileTables, WorldStartingAtTheLargestIntBoots) {
    const char* shipped = std::getenv("BARNSTACK_RESOURCES");
    std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) / "hostile_world";
    // Leftovers of an earlier run are removed first, because the copy below does not overwrite
    // existing files and would throw.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(shipped ? shipped : "resources", copy, std::filesystem::copy_options::recursive);
    std::filesystem::path world = copy / "refdata" / "world.txt";
    std::ifstream in(world);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t row = text.find("100\t1\tSunny Meadow\t1\t3");
    // If the shipped row changes, the test stops here and does not go on with an unaltered table.
    ASSERT_NE(row, std::string::npos);
    // Replaces the start of the row alone; its remaining columns stay as shipped.
    text.replace(row, std::string("100\t1\tSunny Meadow\t1\t3").size(),
                 "100\t1\tSunny Meadow\t2147483647\t2147483647");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the host reads it.
    std::ofstream(world, std::ios::trunc) << text;
    AppOptions options;
    options.memoryStore = true;
    options.resources = copy.string();
    GameHost host(options);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    // Booting alone is not enough: frames and the upgrade window also have to work with these
    // numbers.
    EXPECT_EQ(console.Execute("advance 3").front(), "ok");
    EXPECT_EQ(console.Execute("open UpgradeWindow").front(), "ok");
    std::filesystem::remove_all(copy);
}

}  // namespace
