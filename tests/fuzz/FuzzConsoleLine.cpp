// Any line typed into the debug console of a running game. Lines that run game time, move the
// clock or start the game again (advance, clock, restart, quit, import) are left to their own
// tests: here only the parsing and the answers of every other command and reading.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"

namespace {

struct Game {
    Game() : host(Options()) {
        RegisterAllCommands(console, host);
        host.Boot();
        console.Execute("advance 3");
    }
    static AppOptions Options() {
        AppOptions options;
        options.memoryStore = true;
        options.seed = 1;
        return options;
    }
    GameHost host;
    Console console;
};

bool RunsTime(const std::string& line) {
    Console::Args args = Console::Split(line);
    if (args.empty()) return false;
    const std::string& name = args[0];
    return name == "advance" || name == "clock" || name == "restart" || name == "quit" || name == "import" ||
           name == "restore-backup";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = new Game();
    std::string line(reinterpret_cast<const char*>(data), size);
    if (line.size() > 4096 || RunsTime(line)) return 0;
    game->console.Execute(line);
    return 0;
}
