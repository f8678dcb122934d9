/*
 * Tests the three mission slots: how they are filled, how reports move them and what a claim does.
 * A slot takes the first idle table row if no other slot has its type, and otherwise gets a
 * generated PlayTime, Earn or Spend mission or stays empty. MissionValueAdd messages feed
 * progress, and CompleteMission() pays diamonds and refills within the same call. Table rows,
 * stored values and income have to be set before the Init() or claim that reads them.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MissionsWorld.h"
#include "economy/CurrencyMgr.h"
#include "progression/missions/MissionData.h"
#include "progression/missions/MissionInfo.h"
#include "progression/missions/MissionMgr.h"

namespace {

class Missions : public MissionsWorld {
protected:
    static MissionMgr& Mgr() { return MissionMgr::Instance(); }
    // The pointer is used unchecked; the slots used here are 0 to 2.
    static MissionInfo& Slot(int n) { return *Mgr().GetMission(n); }
    // The factor is the factory number for ReachFloor; the other kinds mostly leave it at 0.
    static void Report(MissionType type, double value, int factor = 0) {
        Send::SendMsg(SendType::MissionValueAdd, type, value, factor);
    }
    static std::vector<MissionType> Types() {
        return {Slot(0).MissionType(), Slot(1).MissionType(), Slot(2).MissionType()};
    }
    // A generated mission as an earlier run left it in the store.
    void StoreGenerated(int slot, MissionType type, const char* target, const char* cur, int reward) {
        // Call it before Init(), which loads the slots. MissionDataID is not written, so the slot
        // belongs to no table row. Target and progress are stored as text, type and reward as
        // ints.
        const std::string n = std::to_string(slot);
        store.SetInt("MissionType_" + n, static_cast<int>(type));
        store.SetString("MissionTarget_" + n, target);
        store.SetString("MissionCur_" + n, cur);
        store.SetInt("MissionReward_" + n, reward);
    }
};

using MT = MissionType;

TEST_F(Missions, ANewGameGivesEachSlotTheFirstIdleRowWhoseTypeIsFree) {
    AddMission(1, MT::ReachFloor, 1, 2, 5);
    AddMission(2, MT::ReachFloorAny, 0, 3, 5);
    AddMission(3, MT::UnlockFactory, 0, 2, 15);
    AddMission(4, MT::ReachFloor, 1, 5, 8);
    Mgr().Init();
    EXPECT_EQ(Types(), (std::vector<MT>{MT::ReachFloor, MT::ReachFloorAny, MT::UnlockFactory}));
    // Row 3 goes to slot 2. Row 4 finds no slot left and stays Idle, ready for a later refill.
    EXPECT_EQ(Slot(2).DataID(), 3);
    EXPECT_EQ(Slot(2).TargetValue(), 2);
    EXPECT_EQ(Slot(2).Reward(), 15);
    EXPECT_EQ(Mgr().GetMissionData(3)->MissionState(), MissionState::Doing);
    EXPECT_EQ(Mgr().GetMissionData(4)->MissionState(), MissionState::Idle);
    EXPECT_EQ(store.GetInt("MissionState_1"), 1);
    // Scripted slots take their values from the row: the slot keys stay unwritten.
    EXPECT_FALSE(store.HasKey("MissionTarget_0"));
}

TEST_F(Missions, ARowWhoseTypeIsBusyGivesWayToPlayTimeThenLeavesTheSlotEmpty) {
    AddMission(1, MT::ReachFloor, 1, 2, 5);
    AddMission(2, MT::ReachFloor, 1, 5, 8);
    AddMission(3, MT::ReachFloorAny, 0, 3, 5);
    Mgr().Init();
    // Only the first idle row is looked at, so row 3 waits behind row 2.
    EXPECT_EQ(Types(), (std::vector<MT>{MT::ReachFloor, MT::PlayTime, MT::Null}));
    EXPECT_EQ(Slot(2).TargetValue(), 0);
    // An empty slot has a goal of 0, which a progress of 0 would meet, so it must be refused as a
    // claim explicitly.
    EXPECT_FALSE(Slot(2).CanComplete());
    EXPECT_EQ(Mgr().GetMissionData(2)->MissionState(), MissionState::Idle);
}

TEST_F(Missions, AnEmptyTableGivesPlayTimeOnceAndTheClaimWithIncomeFillsAllThree) {
    Watch(SendType::MissionComplete);
    Mgr().Init();
    EXPECT_EQ(Types(), (std::vector<MT>{MT::PlayTime, MT::Null, MT::Null}));
    double minutes = Slot(0).TargetValue();
    EXPECT_GE(minutes, 5);
    EXPECT_LE(minutes, 8);
    // With k from 1 to 4 the goal is k + 4 minutes and the reward k + 2, so 5 minutes pay 3
    // diamonds and 8 pay 6.
    EXPECT_EQ(Slot(0).Reward(), minutes - 2);

    for (int i = 0; i < minutes; ++i) Report(MT::PlayTime, 1.0);
    ASSERT_TRUE(Slot(0).CanComplete());
    // Must come before the claim, because CompleteMission() refills the slots at once and Earn and
    // Spend goals are built from income.
    SetIncome(2.5);
    Slot(0).CompleteMission();
    EXPECT_EQ(Posts(SendType::MissionComplete), 1);
    auto types = Types();
    // Which slot gets which type may vary, so the types are compared sorted, in enum order.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<MT>{MT::PlayTime, MT::Earn, MT::Spend}));
}

TEST_F(Missions, GeneratedGoalsScaleWithIncomeAndPayMoreForLongerGoals) {
    // Claim the same slot over and over; every k from 1 to 4 shows up.
    SetIncome(2.5);
    Mgr().Init();
    bool sawEarnAtK1 = false;
    std::vector<int> rewards;
    // Claims go round the slots, 20 for each, so that many generated missions are seen.
    for (int round = 0; round < 60; ++round) {
        MissionInfo& slot = Slot(round % 3);
        // Works back from the reward to the k that the goal must have been built from.
        int k = slot.Reward() - 2;
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 4);
        rewards.push_back(slot.Reward());
        if (slot.MissionType() == MT::PlayTime) {
            EXPECT_EQ(slot.TargetValue(), k + 4);
        } else {
            // At k = 1 the goal is 2.5 x 2 x 600 = 3000, and at k = 4 it is 2.5 x 5 x 600 = 7500.
            EXPECT_EQ(slot.TargetValue(), 2.5 * (k + 1) * 600);
        }
        if (slot.MissionType() == MT::Earn && k == 1) {
            EXPECT_EQ(slot.TargetValue(), 3000);
            sawEarnAtK1 = true;
        }
        // The whole goal is reported in one message, so the claim on the next line is valid and
        // the slot is refilled for its next turn.
        Report(slot.MissionType(), slot.TargetValue());
        slot.CompleteMission();
    }
    // Proves that the 3000 check above really ran at least once.
    EXPECT_TRUE(sawEarnAtK1);
    for (int reward : {3, 4, 5, 6})
        EXPECT_NE(std::find(rewards.begin(), rewards.end(), reward), rewards.end());
}

TEST_F(Missions, ReachFloorCountsTheHighestFloorOfItsOwnFactory) {
    AddMission(1, MT::ReachFloor, 3, 5, 10);
    Mgr().Init();
    Report(MT::ReachFloor, 2, 3);
    Report(MT::ReachFloor, 5, 3);
    // A lower floor after a higher one must not bring the counter down from 5.
    Report(MT::ReachFloor, 4, 3);
    // Goes to factory 4's own counter, kept even though no mission asks for it, and leaves the
    // slot for factory 3 alone.
    Report(MT::ReachFloor, 9, 4);
    EXPECT_EQ(store.GetString("ReachFloor_3"), "5");
    EXPECT_EQ(store.GetString("ReachFloor_4"), "9");
    EXPECT_EQ(Slot(0).CurValue(), 5);
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_EQ(Slot(0).GetShowDesc(), "Open floor 5 in factory 3");
}

TEST_F(Missions, SharedCountersOfFactoriesAndAnyFloor) {
    AddMission(1, MT::UnlockFactory, 0, 3, 10);
    AddMission(2, MT::ReachFloorAny, 0, 25, 10);
    Mgr().Init();
    Report(MT::UnlockFactory, 7, 7);  // counts one factory whatever the value
    Report(MT::UnlockFactory, 8, 8);
    // This counter keeps the highest floor, so the 12 that follows leaves it at 21; UnlockFactory
    // above adds one for each report instead.
    Report(MT::ReachFloorAny, 21);
    Report(MT::ReachFloorAny, 12);
    EXPECT_EQ(store.GetString("UnlockFactory"), "2");
    EXPECT_EQ(store.GetString("ReachFloorAny"), "21");
    EXPECT_EQ(Slot(0).CurValue(), 2);
    EXPECT_EQ(Slot(1).CurValue(), 21);
    EXPECT_FALSE(Slot(0).CanComplete());
}

TEST_F(Missions, EarnTakesResearchPaymentsAsNegativeProgress) {
    StoreGenerated(0, MT::Earn, "600", "100", 4);
    Mgr().Init();
    // 100 - 50 = 50, written to the store at once. The 50.5 after the next report rounds to 50,
    // the even neighbour.
    Report(MT::Earn, -50);
    EXPECT_EQ(Slot(0).CurValue(), 50);
    EXPECT_EQ(store.GetString("MissionCur_0"), "50");
    Report(MT::Earn, 0.5);  // rounds half to even
    EXPECT_EQ(Slot(0).CurValue(), 50);
}

TEST_F(Missions, AClaimPaysTheRewardOnceAndTheRefilledSlotNeedsItsOwnGoal) {
    AddMission(1, MT::ReachFloorAny, 0, 3, 7);
    AddMission(2, MT::ReachFloorAny, 0, 8, 9);
    Mgr().Init();
    // Floor 4 passes row 1's goal of 3 but not row 2's goal of 8, so the refilled slot is not
    // claimable and a second claim pays nothing.
    Report(MT::ReachFloorAny, 4);
    Slot(0).CompleteMission();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 7);
    EXPECT_EQ(Mgr().GetMissionData(1)->MissionState(), MissionState::Complete);
    EXPECT_EQ(store.GetInt("MissionState_1"), 2);
    // The next row of the same counter takes the slot, with the progress already made.
    EXPECT_EQ(Slot(0).DataID(), 2);
    EXPECT_EQ(Slot(0).CurValue(), 4);
    EXPECT_FALSE(Slot(0).CanComplete());
    Slot(0).CompleteMission();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 7);
    // The default of -1 tells a written 0 from an absent key: the slot's own reward and target
    // were reset, while row 2 supplies the real ones.
    EXPECT_EQ(store.GetInt("MissionReward_0", -1), 0);
    EXPECT_EQ(store.GetString("MissionTarget_0"), "0");
}

TEST_F(Missions, GeneratedMissionsReadTheirOwnTexts) {
    // All three slots come from the store, so Init() has none to generate and the texts are
    // predictable.
    StoreGenerated(0, MT::PlayTime, "5", "0", 3);
    StoreGenerated(1, MT::Earn, "600", "0", 4);
    StoreGenerated(2, MT::Spend, "250", "0", 5);
    Mgr().Init();
    const std::pair<int, const char*> cases[] = {
        {0, "Play for 5m"}, {1, "Earn 600 cash"}, {2, "Spend 250 cash"}};
    for (const auto& [slot, text] : cases) EXPECT_EQ(Slot(slot).GetShowDesc(), text) << slot;
}

TEST_F(Missions, MissionTipIsPostedOnlyWhenTheClaimableCountChanges) {
    StoreGenerated(0, MT::Earn, "100", "0", 3);
    StoreGenerated(1, MT::Spend, "100", "0", 3);
    StoreGenerated(2, MT::PlayTime, "5", "0", 3);
    Watch(SendType::MissionTip);
    Watch(SendType::MissionValueChange);
    Mgr().Init();
    EXPECT_EQ(Posts(SendType::MissionTip), 0);
    Report(MT::Earn, 50);
    EXPECT_EQ(Posts(SendType::MissionTip), 0);
    Report(MT::Earn, 50);
    // The mission is already claimable, so the count stays at 1 and no second tip is posted.
    Report(MT::Earn, 50);
    EXPECT_EQ(Posts(SendType::MissionTip), 1);
    Report(MT::Spend, 100);
    EXPECT_EQ(Posts(SendType::MissionTip), 2);
    EXPECT_EQ(Mgr().CompleteCount, 2);
    // One for each of the four reports, including the one made after the Earn goal was reached.
    EXPECT_EQ(Posts(SendType::MissionValueChange), 4);
}

TEST_F(Missions, SlotsAndCountersSurviveARelaunch) {
    AddMission(1, MT::ReachFloor, 2, 5, 10);
    // No income, so with row 1 in slot 0 the next slot gets a PlayTime mission. Its goal is drawn
    // at random, which is why goal and reward are read before the relaunch.
    SetIncome(0);
    Mgr().Init();
    Report(MT::PlayTime, 1);
    double playTarget = Slot(1).TargetValue();
    int playReward = Slot(1).Reward();
    Relaunch();
    // The counter passed the goal while the game was away from this slot's row.
    store.SetString("ReachFloor_2", "6");
    Mgr().Init();
    EXPECT_EQ(Slot(0).DataID(), 1);
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_EQ(Slot(1).MissionType(), MT::PlayTime);
    EXPECT_EQ(Slot(1).TargetValue(), playTarget);
    EXPECT_EQ(Slot(1).Reward(), playReward);
    // Mission progress comes back without any SaveGame message, unlike achievement counts.
    EXPECT_EQ(Slot(1).CurValue(), 1);
    // Counted afresh by Init(): slot 0 is claimable at 6 of 5, slot 1 stands at 1 minute.
    EXPECT_EQ(Mgr().CompleteCount, 1);
}

TEST_F(Missions, BadStoredValuesReadAsZeroAndAMissingRowReadsTheSlotsOwnKeys) {
    AddMission(1, MT::ReachFloorAny, 0, 3, 5);
    // No row 99 exists, so slot 0 falls back to its own keys: Spend 250, with the unreadable
    // progress taken as 0.
    store.SetInt("MissionDataID_0", 99);
    StoreGenerated(0, MT::Spend, "250", "junk", 4);
    StoreGenerated(1, static_cast<MT>(42), "250", "0", 4);
    store.SetString("ReachFloorAny", "lots");
    Mgr().Init();
    EXPECT_EQ(Slot(0).MissionType(), MT::Spend);
    EXPECT_EQ(Slot(0).TargetValue(), 250);
    EXPECT_EQ(Slot(0).CurValue(), 0);
    // A kind the game does not know is an empty slot, refilled at start.
    EXPECT_EQ(Slot(1).DataID(), 1);
    EXPECT_EQ(Slot(1).CurValue(), 0);
    Report(MT::Spend, 300);
    Slot(0).CompleteMission();
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 4);
    // Row 1 is in use by slot 1, so no idle row is left; the refill has no table row behind it and
    // the id is 0.
    EXPECT_EQ(store.GetInt("MissionDataID_0"), 0);
}

}  // namespace
