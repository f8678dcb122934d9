/*
 * Hosts one game without a screen and gives the bots a console to read and drive it. Play() runs
 * frames while Away() only shifts the wall clock, and both add to now_, the simulated seconds
 * since construction.
 */
#include "app/sim/SimGame.h"

#include <cstdlib>

#include "app/ConsoleApp.h"
#include "app/ConsoleFormat.h"

namespace {

AppOptions HostOptions(const SimOptions& o) {
    AppOptions a;
    a.mode = "simulate";
    a.seed = o.seed;
    a.resources = o.resources;
    a.savePath = o.save;
    a.memoryStore = o.save.empty();
    return a;
}

}  // namespace

SimGame::SimGame(const SimOptions& options)
    : host_(std::make_unique<GameHost>(HostOptions(options))), fps_(options.fps) {
    RegisterAllCommands(console_, *host_);
    host_->Platform().adNetwork.SetRewardedSeconds(kAdvertSeconds);
    host_->Boot();
}

bool SimGame::Watching() const { return host_->Platform().adNetwork.Showing().has_value(); }

std::string SimGame::Do(const std::string& line) {
    auto out = console_.Execute(line);
    // Only the first line of the answer is kept; no answer gives an empty string.
    return out.empty() ? std::string() : out.front();
}

double SimGame::Num(const std::string& query) const {
    auto text = console_.Get(query);
    if (!text) return 0;
    return ConsoleFormat::ParseNumber(*text).value_or(0);
}

void SimGame::Play(double seconds) {
    host_->Advance(seconds, fps_);
    now_ += seconds;
}

void SimGame::Away(double seconds) {
    host_->Platform().lifecycle.NotifyFocus(false);
    // The clock has to move between the two focus notices, so that the return comes after an
    // absence of this length; it counts in milliseconds.
    host_->Platform().wallClock.Move(static_cast<std::int64_t>(seconds * 1000));
    host_->Platform().lifecycle.NotifyFocus(true);
    now_ += seconds;
}
