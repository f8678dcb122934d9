#include "app/sim/SideLoops.h"

#include <string>

#include "app/sim/SimFloors.h"
#include "app/sim/SimGame.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefShop.h"

namespace {

constexpr int kMissionSlots = 3;
constexpr int kAchievementsPerWorld = 8;
constexpr int kResearchPerWorld = 9;
constexpr int kCEOs = 10;
constexpr int kTipSlots = 6;
// Cash research is bought when it costs at most this many seconds of income.
constexpr double kResearchSeconds = 60;
// A wait shorter than this many seconds of income is not worth diamonds.
constexpr double kWaitWorthCutting = 120;

// The research and achievement rows of a world are numbered 101…, 201…, by world.
int RowBase(const SimGame& game) { return (static_cast<int>(game.Num("world")) - 99) * 100; }

// Cash a shop row pays at the present income: a time warp's seconds of income, or what a
// boost adds over its run.
double ShopCash(const RefShop& row, double income) {
    if (row.ItemType == ItemType::TimeWarp) return row.Value * income;
    if (row.ItemType != ItemType::Boost) return 0;
    const RefBoost* boost = RefBoost::cacheMap.Find(row.Value) ? RefBoost::GetRef(row.Value) : nullptr;
    return boost ? (boost->Multiple - 1) * boost->Time * income : 0;
}

}  // namespace

void SideLoops::Act(SimGame& game, int tick, int factory, double wanted) {
    switch (tick % 6) {
        case 0: Claims(game); break;
        case 1: CEOs(game); break;
        case 2: Research(game); break;
        case 3: Shop(game, wanted); break;
        case 4: Tips(game); break;
        default:
            game.Do("enter-world");  // refused until every factory of the world is built
            Prestige(game, factory, wanted);
            break;
    }
}

void SideLoops::Claims(SimGame& game) {
    for (int slot = 0; slot < kMissionSlots; ++slot)
        if (game.Num("mission." + std::to_string(slot) + ".cur") >=
            game.Num("mission." + std::to_string(slot) + ".target"))
            game.Do("mission-claim " + std::to_string(slot));
    int base = RowBase(game);
    for (int i = 1; i <= kAchievementsPerWorld; ++i) {
        std::string row = std::to_string(base + i);
        if (game.Text("achievement." + row + ".state") == "CanComplete") game.Do("achievement-claim " + row);
    }
}

// A new CEO whenever it can pay; a level when it costs at most half the diamonds, so some
// are left for the shop.
void SideLoops::CEOs(SimGame& game) {
    if (game.Num("ceo.hirecost") <= game.Num("diamond") && game.Num("ceo.hired") < kCEOs) game.Do("hire");
    for (int i = 1; i <= kCEOs; ++i) {
        std::string ceo = "ceo." + std::to_string(i);
        if (maxed_.count(ceo) || game.Num(ceo + ".lv") < 1 ||
            game.Num(ceo + ".cost") * 2 > game.Num("diamond"))
            continue;
        if (game.Do("ceo-upgrade " + std::to_string(i)) == "Max") maxed_.insert(ceo);
    }
}

void SideLoops::Research(SimGame& game) {
    double income = game.Num("income");
    int base = RowBase(game);
    for (int i = 1; i <= kResearchPerWorld; ++i) {
        std::string row = std::to_string(base + i);
        double cost = game.Num("upgrade." + row + ".cost");
        if (cost <= 0 || maxed_.count(row)) continue;
        std::string answer;
        if (adverts_.May(game, "FreeUpgrade") && AdvertPolicy::Pays(game, cost))
            answer = game.Watch("research " + row + " free");
        if (answer == "ok") return;
        if (answer != "Max" && cost <= game.Num("gold") && cost <= income * kResearchSeconds)
            answer = game.Do("research " + row);
        if (answer == "Max") maxed_.insert(row);
    }
}

// The fewest diamonds that cover the wait for the next purchase; when none covers a long
// wait, the most cash the diamonds can buy.
void SideLoops::Shop(SimGame& game, double wanted) {
    double income = game.Num("income");
    double gap = wanted - game.Num("gold");
    if (income <= 0 || gap < income * kWaitWorthCutting) return;
    double diamonds = game.Num("diamond");
    const RefShop* cheapest = nullptr;
    const RefShop* richest = nullptr;
    for (const auto& [id, row] : RefShop::cacheMap) {
        if (row->UnLockType != UnLockType::Diamond || row->Param > diamonds) continue;
        double cash = ShopCash(*row, income);
        if (cash <= 0) continue;
        if (cash >= gap && (!cheapest || row->Param < cheapest->Param)) cheapest = row.get();
        if (!richest || cash > ShopCash(*richest, income)) richest = row.get();
    }
    const RefShop* pick = cheapest ? cheapest : richest;
    if (pick) game.Do("shop-buy " + std::to_string(pick->ItemId));
}

// The tip on top of the stack is opened, one a visit; its window is answered when it shows.
void SideLoops::Tips(SimGame& game) {
    for (int i = kTipSlots - 1; i >= 0; --i) {
        std::string slot = "MainWindow/Root/Top/LeftPanel/Tip/tip(" + std::to_string(i) + ")";
        if (game.Text("shown." + slot) == "true" && game.Do("tap " + slot + "/BtnInformation") == "ok")
            return;
    }
}

void SideLoops::Prestige(SimGame& game, int factory, double wanted) {
    double income = game.Num("income");
    double gap = wanted - game.Num("gold");
    if (!adverts_.Watches() || income <= 0 || gap <= 0) return;
    for (int id = SimFloors::FirstFloor(factory); id < SimFloors::FirstFloor(factory) + SimFloors::kFloors;
         ++id) {
        int position = (id - 1) % SimFloors::kFloors + 1;
        if (game.Num(SimFloors::Floor(id, "level")) < SimFloors::kMaxLevel ||
            game.Num(SimFloors::Floor(id, "prestige")) >= position)
            continue;
        // Back at level 1 with twice the gain and twice the prices: levels 1 to 11 win the
        // old income back, at 2 × 66 ÷ 25 times the last level's price.
        double winBack = game.Num(SimFloors::Floor(id, "upgradecost")) * 2 * 66 / 25;
        if (winBack >= gap || !adverts_.May(game, "Prestige")) continue;
        game.Do("tap floor:" + std::to_string(id) + "/reset");  // the window's answer takes the advert
        return;
    }
}
