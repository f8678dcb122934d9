#include "app/sim/WindowAnswers.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/sim/SimGame.h"

namespace {

// Windows that are part of the main screen, and the message tip, which goes by itself.
bool Stays(const std::string& window) {
    return window == "MainWindow" || window == "TopDataWindow" || window == "GuideWindow" ||
           window == "MsgTipWindow";
}

std::vector<std::string> OpenWindows(const SimGame& game) {
    std::istringstream in(game.Text("windows"));
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    return names;
}

// The most windows one answer can open in turn (a guide tip's window, a chest's advert).
constexpr int kRounds = 6;
// A window's opening animation is over by then; a tap during it may be lost with the window.
constexpr double kSettleSeconds = 1;

}  // namespace

bool WindowAnswers::Answer(SimGame& game) {
    for (int round = 0; round < kRounds; ++round) {
        if (game.Watching()) return false;
        std::vector<std::string> open = OpenWindows(game);
        std::string top;
        for (auto it = open.rbegin(); it != open.rend() && top.empty(); ++it)
            if (!Stays(*it)) top = *it;
        if (top.empty()) return true;
        if (!Settled(game, open, top) || !One(game, top)) return false;
    }
    return false;
}

bool WindowAnswers::Settled(const SimGame& game, const std::vector<std::string>& open,
                            const std::string& window) {
    for (auto it = seen_.begin(); it != seen_.end();)
        it = std::find(open.begin(), open.end(), it->first) == open.end() ? seen_.erase(it) : std::next(it);
    double first = seen_.try_emplace(window, game.Now()).first->second;
    return game.Now() - first >= kSettleSeconds;
}

bool WindowAnswers::One(SimGame& game, const std::string& window) {
    if (window == "AdvertWindow") return false;  // an advert plays to its end
    if (window == "NewFloorWindow") return game.Do("tap NewFloorWindow/Root/btnOK") == "ok";
    if (window == "GoldItemWindow") return game.Do("tap GoldItemWindow/Root/btnOK") == "ok";
    if (window == "TipGiftWindow") return Gift(game);
    if (window == "ResetFloorWindow") {  // opened by the bot's own tap on a floor's reset button
        if (adverts_.May(game, "Prestige") &&
            game.Watch("tap ResetFloorWindow/Root/BG/Buttons/btnAD") == "ok")
            return false;
        return game.Do("tap ResetFloorWindow/Root/BG/btnClose") == "ok";
    }
    if (window == "RateWindow") return game.Do("tap RateWindow/Root/BG/btnNo") == "ok";
    if (window == "OfflineWindow") {
        Offline(game);
        return true;
    }
    if (window == "FlyRewardWindow") {
        FlyReward(game);
        return true;
    }
    return game.Do("close " + window) == "ok";  // the back key
}

// The plain collect button shows a moment after the window; the advert pays ten times.
bool WindowAnswers::Gift(SimGame& game) {
    if (adverts_.May(game, "TipGift") && game.Watch("tap TipGiftWindow/Root/BG/btnAD") == "ok") return false;
    if (game.Text("shown.TipGiftWindow/Root/BG/btnOK") != "true") return false;
    return game.Do("tap TipGiftWindow/Root/BG/btnOK") == "ok";
}

// The bonus on offer, whichever it is; without an advert the back key.
void WindowAnswers::FlyReward(SimGame& game) {
    for (const char* button : {"btnCollect", "btnAutoCollect", "btnBoost"}) {
        std::string path = std::string("FlyRewardWindow/Root/BG/") + button;
        if (game.Text("shown." + path) == "true" && adverts_.May(game, "fly") &&
            game.Watch("tap " + path) == "ok")
            return;
    }
    game.Do("close FlyRewardWindow");
}

void WindowAnswers::Offline(SimGame& game) {
    if (game.Text("windows").find("OfflineWindow") == std::string::npos) return;
    if (adverts_.May(game, "Offline") && game.Watch("offline ad") == "ok") return;
    game.Do("offline close");
}
