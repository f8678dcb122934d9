#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"

namespace {

// A new game on the shipped content, up to the main screen and its windows, logs no error:
// a missing template, component or table row shows up here first.
TEST(CleanStart, LogsNoErrorUpToTheMainScreen) {
    AppOptions options;
    options.memoryStore = true;
    options.seed = 1;
    GameHost host(options);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    host.Advance(5);
    ASSERT_EQ(console.Execute("get state"), std::vector<std::string>{"Main Game"});
    for (const engine::LogLine& line : host.Platform().logRing.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
