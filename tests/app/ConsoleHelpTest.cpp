/*
 * Checks the console's help, its refusal to answer before the game has started, and its errors for
 * unknown windows. The first tests use a small console with one command and one reading, so the
 * exact output can be stated; the last registers the whole game's commands on a booted host.
 * Answers come back as lines of text, and errors are ordinary lines too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"

namespace {

// Searching backwards from position 0 can match at the very start alone, so the prefix is not
// looked for further along the line.
bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

// The command and reading return fixed answers, so no game is needed behind them.
Console Registered() {
    Console console;
    console.AddCommand("unlock", "FLOORID", "tap a floor's unlock button",
                       [](const Console::Args&) { return "ok"; });
    console.AddQuery("floor", ".ID.level", "one reading of a floor", [](const std::string&) { return "1"; });
    return console;
}

TEST(ConsoleHelp, ListsWhatIsRegisteredOneLineEach) {
    Console console = Registered();
    std::vector<std::string> lines = console.Execute("help");
    auto has = [&](const std::string& prefix) {
        for (const auto& l : lines)
            if (StartsWith(l, prefix)) return true;
        return false;
    };
    EXPECT_TRUE(has("unlock FLOORID"));
    EXPECT_TRUE(has("get floor.ID.level"));
    EXPECT_TRUE(has("get QUERY"));
    EXPECT_TRUE(has("help [NAME]"));
    // A line break inside a description would split one entry over two lines of output.
    for (const auto& l : lines) EXPECT_EQ(l.find('\n'), std::string::npos);
}

TEST(ConsoleHelp, ExplainsOneName) {
    Console console = Registered();
    std::vector<std::string> one = console.Execute("help unlock");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(StartsWith(one[0], "unlock FLOORID"));
    EXPECT_NE(one[0].find("tap a floor's unlock button"), std::string::npos);
    // A reading is found by its first part, without the .ID.level that follows. The .at(0) throws
    // on an empty answer, where [0] would be undefined.
    EXPECT_TRUE(StartsWith(console.Execute("help floor").at(0), "get floor.ID.level"));
    EXPECT_EQ(console.Execute("help nothing"),
              std::vector<std::string>{"error: no command or reading nothing"});
    std::vector<std::string> get = console.Execute("help get");
    // Its own line comes first, then one for the single registered reading.
    ASSERT_EQ(get.size(), 2u);
    EXPECT_TRUE(StartsWith(get[0], "get QUERY"));
    EXPECT_TRUE(StartsWith(get[1], "get floor.ID.level"));
}

// Before the managers are initialised their readings are defaults, not the save's.
TEST(ConsoleHelp, ReadingsWaitForTheStart) {
    Console console = Registered();
    console.AddQuery("state", "", "the game state", [](const std::string&) { return "None"; });
    bool started = false;
    // The second argument names the readings that answer before the start. The condition holds
    // `started` by reference and is asked again later, so setting the flag below is enough.
    console.StartedWhen([&] { return started; }, {"state"});
    const std::vector<std::string> notYet{"error: the game has not started yet (advance 1 first)"};
    EXPECT_EQ(console.Execute("get floor.1.level"), notYet);
    EXPECT_EQ(console.Execute("get state"), std::vector<std::string>{"None"});
    // A check on a reading that is not available yet counts as failed and carries the reason, so a
    // script cannot pass by running too early.
    EXPECT_TRUE(
        StartsWith(console.Execute("expect floor.1.level == 1").at(0), "FAIL floor.1.level: the game"));
    started = true;
    EXPECT_EQ(console.Execute("get floor.1.level"), std::vector<std::string>{"1"});
}

// The whole game's console, headless: every area's registration and the real windows.
TEST(ConsoleHelp, UnknownWindowsAreErrors) {
    AppOptions options;
    options.memoryStore = true;
    GameHost host(options);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    // Far more lines than the built-in entries give, which shows that the game's own areas were
    // registered.
    EXPECT_GT(console.Execute("help").size(), 40u);
    for (const char* line : {"open NoSuchWindow", "close NoSuchWindow"}) {
        auto out = console.Execute(line);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], "error: no window NoSuchWindow") << line;
    }
}

}  // namespace
