/*
 * Keeps one replaceable query per bonus in a single set of hooks and calls it afresh on each read,
 * so nothing here is cached. Setting a query again replaces the earlier one.
 */
#include "economy/BonusChannels.h"

#include <algorithm>

#include "frame/core/SingletonRegistry.h"

namespace {

struct Hooks {
    BonusChannels::ProfitQuery profit;
    BonusChannels::AdditionQuery addition;
    BonusChannels::WorldProfitQuery achievement;
    BonusChannels::TotalMulQuery totalMul;
    BonusChannels::UseTimeQuery useTime;
};

// Dropped with the singletons, so a restart never calls into a manager that is gone.
Hooks& H() {
    // Built on first use. The cleanup also resets the pointer, so the next call starts with an
    // empty set and registers its own cleanup.
    static Hooks* hooks = nullptr;
    if (!hooks) {
        hooks = new Hooks();
        SingletonRegistry::Register([] {
            delete hooks;
            hooks = nullptr;
        });
    }
    return *hooks;
}

}  // namespace

void BonusChannels::SetUpgradeProfit(ProfitQuery query) { H().profit = std::move(query); }
void BonusChannels::SetTypeAddition(AdditionQuery query) { H().addition = std::move(query); }
void BonusChannels::SetAchievementProfit(WorldProfitQuery query) { H().achievement = std::move(query); }
void BonusChannels::SetTotalMul(TotalMulQuery query) { H().totalMul = std::move(query); }
void BonusChannels::SetUseTimeDic(UseTimeQuery query) { H().useTime = std::move(query); }

float BonusChannels::GetProfit(ProfitType type) { return H().profit ? H().profit(type) : 0.0f; }
float BonusChannels::GetTypeAddition(CEOSkillType type) { return H().addition ? H().addition(type) : 0.0f; }
float BonusChannels::GetAchievementProfit(int world) {
    return H().achievement ? H().achievement(world) : 0.0f;
}
// The fallback is 1 because this is a factor: FactoryInfo::AddCoin multiplies the gain by it, and
// 0 would wipe the gain out.
float BonusChannels::GetTotalMul() { return H().totalMul ? H().totalMul() : 1.0f; }
BoostTimeList BonusChannels::GetUseTimeDic() {
    if (!H().useTime) return {};
    // Sorts the returned list. Entries with equal seconds stay in the owner's order.
    BoostTimeList list = H().useTime();
    // Offline earnings walk the boosts shortest first, whatever order the owner keeps.
    std::stable_sort(list.begin(), list.end(),
                     [](const BoostTimeEntry& a, const BoostTimeEntry& b) { return a.seconds < b.seconds; });
    return list;
}
