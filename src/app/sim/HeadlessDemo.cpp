#include "app/sim/HeadlessDemo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim/SimOptions.h"
#include "app/sim/Simulation.h"

namespace {

constexpr double kDemoHours = 0.5;

// A fresh folder of our own for the demo's files, so two demos never share one; it goes
// when the demo ends (`simulate --out DIR` keeps them).
std::string DemoFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "barnstack-demo-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string("barnstack-demo");
}

}  // namespace

int RunHeadlessDemo(const AppOptions& options) {
    SimOptions o;
    o.hours = kDemoHours;
    o.bot = "greedy";
    o.ads = "none";  // the game's own pacing, which the tables are tuned on
    o.seed = options.seed.value_or(1);
    o.resources = options.resources;
    if (!options.memoryStore) o.save = options.savePath;  // none: the demo leaves the player's save alone
    o.out = DemoFolder();
    std::printf(
        "No display (DISPLAY and WAYLAND_DISPLAY are unset, or --headless): the greedy bot plays the "
        "first %g minutes of a game, headless, without adverts.\n",
        kDemoHours * 60);
    std::fflush(stdout);
    int status = Simulation(o).Run();
    std::error_code ignored;
    std::filesystem::remove_all(o.out, ignored);
    if (status == 0)
        std::printf(
            "To keep its timeline, report and plot: barnstack simulate --hours %g --ads none --out DIR\n",
            kDemoHours);
    return status;
}
