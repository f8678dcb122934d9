/*
 * Checks the advert budget first as a plain object, with times passed in by hand, and then through
 * the advert manager in a booted world. Recording an advert uses up its placement's cap and the
 * day's total together, and the rest reported is the time until the limit in force ends. Counts
 * belong to a UTC day and outlive the budget object, so a second budget built in the same world
 * carries on from the first.
 */
#include <nlohmann/json.hpp>

#include "AdsWorld.h"
#include "ads/AdBudget.h"
#include "ads/SDKBundle.h"
#include "frame/core/IMessageTipPort.h"
#include "frame/core/MessageTip.h"

namespace {

// 2023-11-14 22:13:20 UTC, 9400 s before the day turns.
constexpr std::int64_t kStart = 1'700'000'000;
// The start modulo 86400 is 80000, so 6400 s are left of the day.
constexpr std::int64_t kToMidnight = 86400 - kStart % 86400;

// Three adverts a day over all placements: fly has its own cap of 2 and a 60 s cooldown, while
// Spin has no cap of its own and is bound by the total alone.
AdBudgetSettings Budget() {
    auto settings = AdBudgetSettings::Read(nlohmann::json::parse(R"({
        "dailyCap": 3,
        "placements": {"fly": {"dailyCap": 2, "cooldown": 60}, "Spin": {"cooldown": 0}}
    })"));
    return *settings;
}

class AdBudgetTest : public AdsWorld {};

TEST_F(AdBudgetTest, WithoutABudgetEveryPlacementIsUnlimited) {
    AdBudget none;
    none.Record("fly", kStart);
    EXPECT_FALSE(none.Limited());
    EXPECT_EQ(none.Left("fly", kStart), AdBudget::UNLIMITED);
    EXPECT_EQ(none.RestSeconds("fly", kStart), 0);
}

// Each step watches one advert (or none) and reads every placement afterwards.
TEST_F(AdBudgetTest, CooldownsPlacementCapsAndTheTotalCapRestUntilTheirEnd) {
    AdBudget budget(Budget());
    const struct {
        const char* watched;
        std::int64_t at;
        int flyLeft;
        std::int64_t flyRest;
        int spinLeft;
        std::int64_t spinRest;
    } steps[] = {
        {nullptr, 0, 2, 0, 3, 0},
        {"fly", 0, 1, 60, 2, 0},  // the cooldown runs
        {nullptr, 59, 1, 1, 2, 0},
        {"fly", 60, 0, kToMidnight - 60, 1, 0},  // the placement's cap: back when the day turns
        {"Spin", 100, 0, kToMidnight - 100, 0, kToMidnight - 100},  // all three of the day
        {nullptr, kToMidnight, 2, 0, 3, 0},                         // a new day
    };
    // One budget runs through all rows, so their order matters. The second fly at 60 s uses up its
    // cap and the rest jumps to 6400 - 60 = 6340 s; Spin at 100 s is the third of the day and
    // closes both for 6300 s.
    for (const auto& s : steps) {
        std::int64_t now = kStart + s.at;
        if (s.watched) budget.Record(s.watched, now);
        EXPECT_EQ(budget.Left("fly", now), s.flyLeft) << s.at;
        EXPECT_EQ(budget.RestSeconds("fly", now), s.flyRest) << s.at;
        EXPECT_EQ(budget.Left("Spin", now), s.spinLeft) << s.at;
        EXPECT_EQ(budget.RestSeconds("Spin", now), s.spinRest) << s.at;
    }
}

TEST_F(AdBudgetTest, TheDayIsKeptAcrossARestartAndAClockSetBack) {
    {
        AdBudget budget(Budget());
        budget.Record("fly", kStart);
    }
    // A new object with the same settings: the advert recorded by the first one must come from
    // what was stored.
    AdBudget again(Budget());
    EXPECT_EQ(again.Left("fly", kStart + 10), 1);
    EXPECT_EQ(again.RestSeconds("fly", kStart + 10), 50);
    // An hour back: the cooldown does not grow by the hour, and the day's count stays.
    EXPECT_EQ(again.RestSeconds("fly", kStart - 3600), 60);
    EXPECT_EQ(again.Left("fly", kStart - 86400), 1);
}

TEST_F(AdBudgetTest, BadBudgetValuesMeanNoLimit) {
    // A negative or non-numeric cap reads as 0, the huge cooldown must still come out positive,
    // and a placement that is not an object gets no rule.
    auto bad = AdBudgetSettings::Read(nlohmann::json::parse(
        R"({"dailyCap": -4, "placements": {"fly": {"dailyCap": "many", "cooldown": 1e300}, "Spin": 3}})"));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->dailyCap, 0);
    ASSERT_TRUE(bad->Rule("fly"));
    EXPECT_EQ(bad->Rule("fly")->dailyCap, 0);
    EXPECT_GT(bad->Rule("fly")->cooldown, 0);
    EXPECT_FALSE(bad->Rule("Spin"));
    EXPECT_TRUE(Logged("advertBudget"));
    EXPECT_FALSE(AdBudgetSettings::Read(nlohmann::json::parse("[1]")));
    EXPECT_EQ(AdBudget::BackInText(299), "back in 4:59");
    EXPECT_EQ(AdBudget::BackInText(7500), "back in 2:05:00");
}

struct TipRecorder : IMessageTipPort {
    void ShowTip(const std::string& text) override { tips.push_back(text); }
    std::vector<std::string> tips;
};

// A paid advert starts the placement's rest; its button then refuses with the time it comes back.
TEST_F(AdBudgetTest, ARestingPlacementRefusesWithItsTimeAndPlaysNothing) {
    // The settings are copied, given a budget and installed before the boot.
    SDKBundleSettings settings = *SDKBundle::SDKSettings();
    settings.advertBudget = Budget();
    SDKBundle::UseSettings(settings);
    Boot();
    Until([&] { return RewardReady(); });
    int paid = 0;
    ASSERT_TRUE(Ads().TryShowRewardAD("fly", [&] { ++paid; }));
    Until([&] { return paid == 1; });
    Until([&] { return RewardReady(); });
    EXPECT_GT(Ads().RestSeconds("fly"), 50);
    EXPECT_EQ(Ads().RestSeconds("Spin"), 0);

    TipRecorder tips;
    MessageTip::Set(&tips);
    EXPECT_FALSE(Ads().TryShowRewardAD("fly", [&] { ++paid; }));
    // Cleared before the first ASSERT, which could leave the test and its local recorder while the
    // port still pointed there.
    MessageTip::Set(nullptr);
    ASSERT_EQ(tips.tips.size(), 1u);
    // The prefix fits 50 to 59 s, which leaves room for the time the reload took out of the 60.
    EXPECT_TRUE(tips.tips[0].starts_with("Resting, back in 0:5")) << tips.tips[0];
    Ads().ShowRewardAD(
        "fly", [&] { ++paid; }, nullptr);
    Seconds(2);
    // The two refusals together leave one Resting event.
    EXPECT_EQ(Count("ad_fly_Reward_Resting"), 1);
    EXPECT_EQ(paid, 1);
}

}  // namespace
