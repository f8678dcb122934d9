#include "app/HeadlessDemo.h"

#include <cstdio>

#include "app/GameHost.h"
#include "frame/BattleMgr.h"
#include "frame/GameStateMgr.h"
#include "platform/RingLogSink.h"

namespace {

void PrintNewLines(const engine::RingLogSink& ring, std::size_t& printed) {
    const auto& lines = ring.Lines();
    for (std::size_t i = printed; i < lines.size(); ++i)
        std::printf("  [%s] %s\n", engine::LogLevelName(lines[i].level), lines[i].text.c_str());
    printed = lines.size();
}

}  // namespace

int RunHeadlessDemo(const AppOptions& options) {
    AppOptions o = options;
    if (o.savePath.empty()) o.memoryStore = true;  // the demo leaves the player's save alone
    std::printf("Barnstack (no display): a short headless run of the game.\n");
    GameHost host(o);
    host.Boot();
    std::size_t printed = 0;
    for (int second = 0; second <= 5; ++second) {
        if (second > 0) host.Advance(1.0);
        std::printf("t=%ds  state %s / %s\n", second, GameStateName(GameStateMgr::Instance().curState),
                    BattleStateName(BattleMgr::Instance().state));
        PrintNewLines(host.Platform().logRing, printed);
    }
    return 0;
}
