/*
 * Boots a game on the headless platform, feeds a fixed list of lines through the same console
 * commands a player would type, and prints each line with its answer. The script moves game time
 * with its own advance lines, so it does not wait for two real minutes.
 */
#include "app/HeadlessDemo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/ConsoleApp.h"
#include "app/GameHost.h"

namespace {

// The first two minutes of a new game, played as a player would through the console.
std::vector<std::string> DemoScript() {
    std::vector<std::string> lines = {
        "advance 3",  "get state",         "unlock 1",          "merge nest:0 floor:1",
        "get floor.1.card", "advance 10",  "get factory.1.coin", "collect",
    };
    // Ten rounds of 10 seconds, after the opening 3 and 10, make 113 seconds of play.
    for (int round = 0; round < 10; ++round)
        for (const char* line : {"advance 10", "collect", "upgrade 1", "unlock 2", "get gold", "get income"})
            lines.push_back(line);
    for (const char* line : {"get floor.1.level", "get floor.2.state", "get mission.0.desc", "get tips"})
        lines.push_back(line);
    return lines;
}

}  // namespace

int RunHeadlessDemo(const AppOptions& options) {
    AppOptions o = options;
    if (o.savePath.empty()) o.memoryStore = true;  // the demo leaves the player's save alone
    std::printf("Barnstack (no display): the first two minutes of a new game, headless.\n");
    GameHost host(o);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    for (const std::string& line : DemoScript()) {
        std::vector<std::string> out = console.Execute(line);
        // Only the last line of an answer is printed; an error is shown like any other answer.
        std::printf("> %-22s %s\n", line.c_str(), out.empty() ? "" : out.back().c_str());
    }
    return 0;
}
