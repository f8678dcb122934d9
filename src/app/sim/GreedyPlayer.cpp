#include "app/sim/GreedyPlayer.h"

#include <array>
#include <string>

#include "app/sim/SimGame.h"

namespace {

constexpr int kFloors = 10;
constexpr int kNests = 4;

std::string Floor(int id, const char* field) { return "floor." + std::to_string(id) + "." + field; }

int FirstFloor(int factory) { return (factory - 1) * kFloors + 1; }

// A drag of a finger; where the world view cannot take drags, the button-free model move.
void Drag(SimGame& game, const std::string& from, const std::string& to) {
    if (game.Do("drag " + from + " " + to).rfind("error: unknown command", 0) == 0) game.Do("merge " + from + " " + to);
}

}  // namespace

void GreedyPlayer::Act(SimGame& game) {
    ++tick_;
    int factory = static_cast<int>(game.Num("factory"));
    if (factory <= 0) return;
    game.Do("collect");
    wanted_ = 0;
    if (Travel(game, factory)) return;
    Floors(game, factory);
    Upgrades(game, factory);
    Animals(game, factory);
    Extras(game);
    Adverts(game, factory);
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
    if (game.Do("offline ad") != "ok") game.Do("offline close");
}

// Builds the next floor when it can pay.
void GreedyPlayer::Floors(SimGame& game, int factory) {
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id) {
        if (game.Text(Floor(id, "state")) != "Lock") continue;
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
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id)
        if (game.Text(Floor(id, "state")) == "WaitCutDown" && game.Do("skip " + std::to_string(id) + " ad") == "ok")
            return;
    if (game.Text("fly.show") == "true" && game.Do("fly coin") == "ok") return;
    double income = game.Num("income");
    if (income > 0 && wanted_ - game.Num("gold") > income * SimGame::kAdvertSeconds) game.Do("spin");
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
            if (cost <= 0) continue;
            // An empty floor earns nothing yet but still gains from its level later.
            double value = (game.Num(Floor(id, "income")) / level + 1e-9) / cost;
            if (cost > gold) {
                Want(cost);
                continue;
            }
            if (value > bestValue) {
                bestValue = value;
                best = id;
            }
        }
        if (best == 0 || game.Do("upgrade " + std::to_string(best)) != "ok") return;
    }
}

// Merges equal animals in the nests and moves the best ones onto the floors.
void GreedyPlayer::Animals(SimGame& game, int factory) {
    std::array<int, kNests> cards{};
    std::string prefix = "nest." + std::to_string(factory) + ".";
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = static_cast<int>(game.Num(prefix + std::to_string(i) + ".card"));
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i] > 0 && cards[i] == cards[j]) {
                Drag(game, "nest:" + std::to_string(i), "nest:" + std::to_string(j));
                return;  // the nests changed; look again next second
            }
    for (int id = FirstFloor(factory); id < FirstFloor(factory) + kFloors; ++id) {
        if (game.Num(Floor(id, "level")) < 1) break;
        int card = static_cast<int>(game.Num(Floor(id, "card")));
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (cards[i] > card) {
                Drag(game, "nest:" + std::to_string(i), "floor:" + std::to_string(id));
                return;
            }
    }
}

// The side loops, a few each second so a second stays cheap.
void GreedyPlayer::Extras(SimGame& game) {
    switch (tick_ % 5) {
        case 0:
            for (int slot = 0; slot < 3; ++slot) game.Do("mission-claim " + std::to_string(slot));
            break;
        case 1:
            game.Do("hire");
            for (int i = 0; i < 10; ++i) game.Do("ceo-upgrade " + std::to_string(i));
            break;
        case 2:
            for (int i = 0; i < 9; ++i) game.Do("research " + std::to_string(i));
            break;
        case 3:
            for (int i = 0; i < 10; ++i) game.Do("achievement-claim " + std::to_string(i));
            break;
        default:
            if (game.Do("enter-world") == "ok") home_ = static_cast<int>(game.Num("factory"));
            break;
    }
}
