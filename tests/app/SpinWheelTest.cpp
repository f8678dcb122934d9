/*
 * Turns the spin wheel to each segment in the reference data and checks where it stops and what it
 * pays. The test drives the window directly through SpinTo, moves time on with console commands,
 * and compares the change in balance with the text on the slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyMgr.h"
#include "frame/text/ToolMgr.h"
#include "progression/boosts/SpinMgr.h"
#include "refdata/tables/RefSpin.h"
#include "support/ViewGame.h"
#include "ui/windows/SpinWindow.h"

namespace {

class SpinWheelTest : public ViewGame {
protected:
    std::string SlotText(int index) {
        return Run("text SpinWindow/Root/BG/spinBg/slot" + std::to_string(SpinWindow::SlotOf(index)) +
                   "/Text");
    }
};

// Every segment in turn, each spin starting where the last one stopped: the wheel comes to rest
// with that segment under the pointer, and what it pays is what that segment shows.
TEST_F(SpinWheelTest, EverySegmentStopsUnderThePointerAndPaysWhatItShows) {
    Boot({{"GUIDE_ID", 3}, {"FLOOR_LEVEL_1_1", 5}, {"FLOOR_CARD_ID_1_1", 1}});
    ASSERT_EQ(Run("open SpinWindow"), "ok");
    Run("advance 1");
    SpinWindow& wheel = *SpinWindow::Instance();
    const auto& infos = SpinMgr::Instance().infoList;
    ASSERT_FALSE(infos.empty());
    for (const SpinInfo& info : infos) {
        int index = info.refSpin->Index;
        SCOPED_TRACE("segment " + std::to_string(index));
        std::string shown = SlotText(index);
        double gold = CurrencyMgr::Instance().Gold();
        double diamond = CurrencyMgr::Instance().Diamond();
        // Holds the segment paid last; an unchanged value after the first advance shows that the
        // pay waits for the stop.
        int before = Int("spin.paid");
        wheel.SpinTo(index);
        Run("advance 1");
        EXPECT_EQ(Int("spin.paid"), before) << "paid while still turning";
        // Together the two advances, 3.5 in all, must outlast the turn.
        Run("advance 2.5");
        EXPECT_EQ(Int("spin.under"), index);
        EXPECT_EQ(Int("spin.paid"), index);
        // Diamonds are shown as a plain whole number, gold in the short form ACNum gives.
        if (info.refSpin->RewardType == RewardType::Diamond)
            EXPECT_EQ(std::to_string(static_cast<long long>(CurrencyMgr::Instance().Diamond() - diamond)),
                      shown);
        else EXPECT_EQ(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold() - gold, false, 3), shown);
    }
}

}  // namespace
