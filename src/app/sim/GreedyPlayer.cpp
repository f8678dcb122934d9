#include "app/sim/GreedyPlayer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/sim/SimFloors.h"
#include "app/sim/SimGame.h"

namespace {

constexpr int kFloors = SimFloors::kFloors;
constexpr int kNests = SimFloors::kNests;
std::string Floor(int id, const char* field) { return SimFloors::Floor(id, field); }
int FirstFloor(int factory) { return SimFloors::FirstFloor(factory); }

// A drag of a finger; where the world view cannot take drags, the button-free model move.
std::string Drag(SimGame& game, const std::string& from, const std::string& to) {
    std::string answer = game.Do("drag " + from + " " + to);
    if (answer.rfind("error: unknown command", 0) == 0) answer = game.Do("merge " + from + " " + to);
    return answer;
}

std::array<int, kNests> NestCards(const SimGame& game, int factory) {
    std::array<int, kNests> cards{};
    std::string prefix = "nest." + std::to_string(factory) + ".";
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = static_cast<int>(game.Num(prefix + std::to_string(i) + ".card"));
    return cards;
}

std::string Nest(std::size_t index) { return "nest:" + std::to_string(index); }

}  // namespace

GreedyPlayer::GreedyPlayer(bool adverts) : adverts_(adverts), windows_(adverts_), side_(adverts_) {}

void GreedyPlayer::Act(SimGame& game) {
    ++tick_;
    if (!windows_.Answer(game)) return;
    int factory = static_cast<int>(game.Num("factory"));
    if (factory <= 0) return;
    game.Do("collect");
    wanted_ = 0;
    if (Travel(game, factory)) return;
    Floors(game, factory);
    Staff(game, factory);
    Upgrades(game, factory);
    Merge(game, factory);
    side_.Act(game, tick_, factory, wanted_);
    if (!windows_.Answer(game)) return;
    Adverts(game, factory);
    windows_.Answer(game);
}

// Moves on once every floor here is built and the next factory's first floor is affordable;
// once a minute walks back through the earlier factories to collect what they made.
bool GreedyPlayer::Travel(SimGame& game, int factory) {
    if (tick_ % 60 == 0 && factory == home_ && factory > 1 && game.Do("prev") == "ok") return true;
    if (factory < home_) return game.Do("next") == "ok";
    bool complete = game.Num(Floor(FirstFloor(factory) + kFloors - 1, "level")) >= 1;
    double nextCost = game.Num(Floor(FirstFloor(factory + 1), "unlockcost"));
    if (complete && nextCost > 0 && nextCost <= game.Num("gold") && game.Do("next") == "ok") {
        home_ = factory + 1;
        return true;
    }
    if (complete) Want(nextCost);
    if (factory > home_) home_ = factory;
    return false;
}

void GreedyPlayer::Return(SimGame& game) {
    windows_.Offline(game);
    windows_.Answer(game);
}

// Builds the next floor when it can pay; while one counts down, the next has no button yet.
void GreedyPlayer::Floors(SimGame& game, int factory) {
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id) {
        std::string state = game.Text(Floor(id, "state"));
        if (state == "WaitCutDown") return;
        if (state != "Lock") continue;
        double cost = game.Num(Floor(id, "unlockcost"));
        if (cost > game.Num("gold") || game.Do("unlock " + std::to_string(id)) != "ok") Want(cost);
        return;  // floors are built in order
    }
}

void GreedyPlayer::Want(double cost) {
    if (cost > 0 && (wanted_ <= 0 || cost < wanted_)) wanted_ = cost;
}

// Last in the second: an advert covers the screen until it ends. Skips a countdown, takes
// the flying bonus, and spins the wheel when the next purchase is further off than the advert.
void GreedyPlayer::Adverts(SimGame& game, int factory) {
    if (!adverts_.Watches()) return;
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id)
        if (game.Text(Floor(id, "state")) == "WaitCutDown" && adverts_.May(game, "skip_unlock_time") &&
            game.Watch("skip " + std::to_string(id) + " ad") == "ok")
            return;
    if (game.Text("fly.show") == "true" && adverts_.May(game, "fly")) {
        game.Do("tap MainWindow/Root/FlyReward/Button");
        return;  // the window's answer takes the advert
    }
    if (wanted_ - game.Num("gold") > game.Num("income") * SimGame::kAdvertSeconds &&
        adverts_.May(game, "Spin"))
        game.Watch("spin");
}

// Spends on the floor whose next level adds the most income per cash, while it can pay.
void GreedyPlayer::Upgrades(SimGame& game, int factory) {
    for (int round = 0; round < 8; ++round) {
        double gold = game.Num("gold");
        int best = 0;
        double bestValue = 0;
        for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id) {
            double level = game.Num(Floor(id, "level"));
            if (level < 1) break;
            double cost = game.Num(Floor(id, "upgradecost"));
            if (cost <= 0 || game.Text(Floor(id, "state")) != "Unlock" || level >= SimFloors::kMaxLevel)
                continue;
            if (cost > gold) {
                Want(cost);
                continue;
            }
            double value = SimFloors::Rate(game, id) / level / cost;
            if (value > bestValue) {
                bestValue = value;
                best = id;
            }
        }
        if (best == 0 || game.Do("upgrade " + std::to_string(best)) != "ok") return;
    }
}

// The empty floor that gains most gets the best free animal, then the next; a floor whose
// animal is worse than one waiting in the nests gets the better one.
void GreedyPlayer::Staff(SimGame& game, int factory) {
    std::vector<int> floors;
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id)
        if (game.Text(Floor(id, "state")) == "Unlock") floors.push_back(id);
    std::vector<double> rates;
    for (int id : floors) rates.push_back(SimFloors::Rate(game, id));
    std::vector<std::size_t> order(floors.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rates[a] > rates[b]; });
    for (int round = 0; round < kNests; ++round) {
        std::array<int, kNests> cards = NestCards(game, factory);
        auto best = std::max_element(cards.begin(), cards.end());
        if (*best <= 0) return;
        int target = 0;
        for (std::size_t i : order)
            if (game.Num(Floor(floors[i], "card")) < 1) {
                target = floors[i];
                break;
            }
        for (std::size_t i = 0; i < order.size() && target == 0; ++i)
            if (game.Num(Floor(floors[order[i]], "card")) < *best) target = floors[order[i]];
        if (target == 0 || Drag(game, Nest(static_cast<std::size_t>(best - cards.begin())),
                                "floor:" + std::to_string(target)) != "ok")
            return;
    }
}

// Equal animals left in the nests merge into the next card. Where a merge is refused with the
// animal sent home (cows and sheep do not merge), the bot stops trying in that factory.
void GreedyPlayer::Merge(SimGame& game, int factory) {
    if (noMerge_.count(factory)) return;
    std::array<int, kNests> cards = NestCards(game, factory);
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i] > 0 && cards[i] == cards[j]) {
                if (Drag(game, Nest(i), Nest(j)).find("went back") != std::string::npos)
                    noMerge_.insert(factory);
                return;  // the nests changed; look again next second
            }
}
