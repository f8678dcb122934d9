#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/GreedyPlayer.h"
#include "app/sim/PacingReport.h"
#include "app/sim/SimGame.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SummarySpread.h"
#include "frame/save/SaveKeyCatalogue.h"
#include "platform/core/Services.h"
#include "platform/store/ISettingsStore.h"

namespace {

// A new game with floor 1 built and a hen on it, as a player leaves it after a minute.
class SimGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Play(3);
        ASSERT_EQ(game.Do("unlock 1"), "ok");
        ASSERT_EQ(game.Do("merge nest:0 floor:1"), "ok");
        game.Play(5);
        income = game.Num("income");
        ASSERT_GT(income, 0);
    }

    SimGame game{SimOptions{}};
    double income = 0;
};

// A bot that watches an advert sees it run its whole length before it pays.
TEST_F(SimGameTest, AnAdvertCoversTheScreenForItsWholeLength) {
    ASSERT_EQ(game.Do("spin"), "ok");
    EXPECT_TRUE(game.Watching());
    game.Play(SimGame::kAdvertSeconds - 1);
    EXPECT_TRUE(game.Watching());
    EXPECT_EQ(game.Num("ads.rewardcount"), 0);
    game.Play(2);
    EXPECT_FALSE(game.Watching());
    EXPECT_EQ(game.Num("ads.rewardcount"), 1);
}

// Between visits a casual player is away: on return the factory holds its automatic share
// and the offline window pays twice the capped time's income for an advert.
TEST_F(SimGameTest, ACasualReturnIsPaidThroughTheOfflineWindow) {
    ASSERT_EQ(game.Do("collect"), "ok");
    double coin = game.Num("factory.1.coin");
    double gold = game.Num("gold");
    game.Away(2 * 3600 - 600);
    EXPECT_NE(game.Text("windows").find("OfflineWindow"), std::string::npos) << game.Text("windows");
    constexpr double kPaidSeconds = 300;  // the longest absence counted without a CEO
    EXPECT_DOUBLE_EQ(game.Num("factory.1.coin") - coin, 0.1 * kPaidSeconds * income);
    GreedyPlayer().Return(game);
    EXPECT_TRUE(game.Watching());
    game.Play(SimGame::kAdvertSeconds + 1);
    EXPECT_DOUBLE_EQ(game.Num("gold") - gold, 2 * kPaidSeconds * income);
    EXPECT_EQ(game.Text("windows").find("OfflineWindow"), std::string::npos);
}

// The spread over seeds counts a run that never got there as later than any that did, and
// a target is met only by a median inside its window.
TEST(PacingReportTest, SpreadAndVerdictOverSeeds) {
    SimOptions options;
    options.hours = 50;
    options.ads = "none";
    using Run = std::vector<Milestones::Milestone>;
    auto at = [](double seconds) { return Run{{seconds, "factory 2"}}; };
    PacingReport report(options, {at(4000), at(5000), at(6000), Run{}}, {});
    PacingReport::Spread s = report.SpreadOf("factory 2");
    EXPECT_EQ(s.reached, 3);
    EXPECT_EQ(s.p10, 4000);
    EXPECT_EQ(s.median, 5000);
    EXPECT_EQ(s.p90, -1);  // the run that never reached it
    EXPECT_NE(report.Summary().find("factory 2: 1:23:20 (met)"), std::string::npos) << report.Summary();
    EXPECT_NE(report.Summary().find("world 2: missed (never reached)"), std::string::npos)
        << report.Summary();
    PacingReport late(options, {at(11000), at(11000), Run{}}, {});
    EXPECT_NE(late.Summary().find("factory 2: 3:03:20 (missed)"), std::string::npos) << late.Summary();
    options.hours = 0.5;
    PacingReport shortRun(options, {Run{}}, {});
    EXPECT_NE(shortRun.Summary().find("factory 2: not reached (run too short)"), std::string::npos);
}

}  // namespace

namespace {

// A summary measure is met by its median over the seeds, and each advert mode has its own
// targets: the greedy player's adverts at most 40 a day, its longest wait at most an hour.
TEST(SummarySpreadTest, MediansAgainstTheTargetsOfEachAdvertMode) {
    SimOptions options;
    auto runs = [](std::vector<double> perHour) {
        std::vector<RunSummary::Measures> list;
        for (double v : perHour)
            list.push_back({{"adverts_per_hour", v}, {"longest_purchase_gap_minutes", v * 40}});
        return list;
    };
    SummarySpread all(options, runs({1.0, 1.5, 9.0}));
    EXPECT_EQ(all.Of("adverts_per_hour").median, 1.5);
    EXPECT_EQ(all.Of("adverts_per_hour").p90, 9.0);
    EXPECT_NE(all.Summary().find("adverts_per_hour: 1.5 (met)"), std::string::npos) << all.Summary();
    EXPECT_EQ(all.Summary().find("longest_purchase_gap"), std::string::npos) << all.Summary();
    options.ads = "none";
    SummarySpread none(options, runs({1.0, 1.6, 2.0}));
    EXPECT_NE(none.Summary().find("longest_purchase_gap_minutes: 64 (missed)"), std::string::npos)
        << none.Summary();
    EXPECT_NE(none.Summary().find("income_over_production: 0 (not measured)"), std::string::npos)
        << none.Summary();
}

// The save format is the catalogue: a game played for an hour, with time away, the
// settings and a language changed, writes only keys the catalogue names, each with its type.
TEST(SaveKeysTest, APlayedGameWritesOnlyCataloguedKeys) {
    SimOptions options;
    options.fps = 10;
    SimGame game(options);
    GreedyPlayer player;
    game.Play(3);
    for (const char* line :
         {"setting music off", "setting vibration off", "setting musicvolume 0.5", "setting soundvolume 0.5",
          "setting analytics off", "setting notation letters", "setting language DE"})
        game.Do(line);
    while (game.Now() < 3600) {
        game.Play(1);
        if (!game.Watching()) player.Act(game);
        if (static_cast<int>(game.Now()) == 1800) {
            game.Away(3600);
            player.Return(game);
        }
    }
    const engine::ISettingsStore* store = engine::Services::Get().store;
    ASSERT_TRUE(store);
    std::size_t keys = 0;
    for (const engine::StoreEntry& e : store->Entries()) {
        ++keys;
        const SaveKeyCatalogue::Key* k = SaveKeyCatalogue::Find(e.key);
        ASSERT_TRUE(k) << e.key << " is not in the save-key catalogue";
        static constexpr SaveKeyCatalogue::Type kTypes[] = {
            SaveKeyCatalogue::Type::Int, SaveKeyCatalogue::Type::Float, SaveKeyCatalogue::Type::String};
        EXPECT_EQ(k->type, kTypes[e.value.index()]) << e.key;
    }
    EXPECT_GT(keys, 100u) << "the game kept too little to check the catalogue";
}

}  // namespace
