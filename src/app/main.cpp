#include <cstdio>

#include "app/AppOptions.h"
#include "app/ConsoleApp.h"
#include "app/HeadlessDemo.h"
#include "app/TableLint.h"
#include "app/GameHost.h"

int main(int argc, char** argv) {
    AppOptions options = AppOptions::Parse(argc, argv);
    for (const auto& e : options.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    if (!options.errors.empty()) return 2;
    if (options.mode == "console") return RunConsole(options);
    if (options.mode == "lint") return RunLint(GameHost::ResourcesFolder(options).string());
    if (options.mode == "play") return RunHeadlessDemo(options);
    std::fprintf(stderr, "usage: barnstack [play|console|lint] [--save PATH] [--seed N] [--script FILE] "
                         "[--resources DIR]\n");
    return 2;
}
