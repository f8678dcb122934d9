/*
 * Checks which floor and level open the rating window, using the windows the UI port records, and
 * which plug-in call a direct ShowRate() makes.
 */
#include <gtest/gtest.h>

#include "BoostsWorld.h"
#include "progression/boosts/RateMgr.h"

namespace {

using RateMgrTest = BoostsWorld;

TEST_F(RateMgrTest, OnlyFloorOneAtLevelFifteenOpensTheWindow) {
    RateMgr::Instance().Init();
    struct Case {
        int floor;
        int level;
        std::size_t opened;
    };
    for (Case c : {Case{1, 14, 0}, Case{1, 16, 0}, Case{2, 15, 0}, Case{1, 15, 1}}) {
        // Cleared for each case so a count belongs to one message; the opening case runs last and
        // leaves its window for the name check.
        ui.opened.clear();
        Send::SendMsg(SendType::ShowRate, c.floor, c.level);
        EXPECT_EQ(ui.opened.size(), c.opened) << c.floor << " " << c.level;
    }
    EXPECT_EQ(ui.opened.front(), "RateWindow");
}

TEST_F(RateMgrTest, YesAsksTheStoreReviewPlugIn) {
    RateMgr::Instance().ShowRate();
    ASSERT_EQ(rating.Calls().size(), 1u);
    EXPECT_EQ(rating.Calls()[0].first, "com.aar.rate.RateUtils");
    EXPECT_EQ(rating.Calls()[0].second, "ShowRate");
}

}  // namespace
