/*
 * Tests achievements from counting products to claiming a world's profit bonus. Products and world
 * changes arrive as messages, the manager updates the rows, and the tests read the rows, the
 * profit, the posted messages and the store. Rows and stored values must be in place before
 * Init(). A relaunch followed by Init() shows what was really saved, since counts wait for a
 * SaveGame message while states are written at once.
 */
#include <vector>

#include "MissionsWorld.h"
#include "economy/BonusChannels.h"
#include "progression/missions/AchievementData.h"
#include "progression/missions/AchievementInfo.h"
#include "progression/missions/AchievementMgr.h"

namespace {

class Achievements : public MissionsWorld {
protected:
    static AchievementMgr& Mgr() { return AchievementMgr::Instance(); }
    // GetData()'s pointer is used unchecked, so the index must belong to a row that was added
    // before Init().
    static AchievementData& Row(int index) { return *Mgr().GetData(index); }
    static void Produce(int card, int count = 1) {
        Send::SendMsg(SendType::AddAchievement, AchievementType::Product, card, count);
    }
    // The world id is set first because the message carries a factory, not the world being
    // entered.
    static void EnterWorld(int world, int firstFactory) {
        FactoryMgr::Instance().SetCurWorldID(world);
        Send::SendMsg(SendType::WorldChange, firstFactory);
    }
    static std::vector<int> Listed() {
        std::vector<int> out;
        for (const AchievementData* d : Mgr().GetDataList()) out.push_back(d->refAchievement.Index);
        return out;
    }
};

struct GoalCase {
    int condition;
    float difficulty;
    int goal;
};

TEST_F(Achievements, TheGoalIsConditionTimesDifficultyTruncated) {
    // The fraction is dropped, not rounded: 100 x 0.333 gives 33, and 7 x 0.5 = 3.5 gives 3.
    const GoalCase cases[] = {
        {100, 1.5f, 150}, {100, 0.333f, 33}, {5000, 1.0f, 5000}, {7, 0.5f, 3}, {0, 2.0f, 0}};
    int index = 1;
    for (const GoalCase& c : cases) AddAchievement(index++, 100, 0, c.condition, c.difficulty, 0.1f);
    Mgr().Init();
    // Back to 1 so that row n meets case n; row 5 is the zero goal checked below.
    index = 1;
    for (const GoalCase& c : cases)
        EXPECT_EQ(Row(index++).GetCondition(), c.goal) << c.condition << " x " << c.difficulty;
    // A row without a goal is claimable at once and its bar is full.
    EXPECT_TRUE(Row(5).CanComplete());
    // Progress of 0 out of 0 has no ratio, so a full bar has to be a case of its own.
    EXPECT_EQ(Row(5).GetProgress(), 1.0f);
}

TEST_F(Achievements, ProductsCountForTheirCardAndForAnyCardRows) {
    // The third argument is the card: row 1 wants card 7, row 2 takes any card because it has 0,
    // and row 3 wants card 5, which is never made here.
    AddAchievement(1, 100, 7, 100, 1.0f, 0.1f);
    AddAchievement(2, 100, 0, 100, 1.0f, 0.1f);
    AddAchievement(3, 100, 5, 100, 1.0f, 0.1f);
    Mgr().Init();
    Produce(7);
    Produce(7);
    EXPECT_EQ(Row(1).CurValue(), 2);
    EXPECT_EQ(Row(2).CurValue(), 2);
    EXPECT_EQ(Row(3).CurValue(), 0);
}

TEST_F(Achievements, CountingStopsAtTheGoalAndAnnouncesItOnce) {
    AddAchievement(1, 100, 0, 10, 1.0f, 0.1f);
    // One product short of the goal, so the next one reaches it. The six after that must neither
    // raise the count past 10 nor announce it again.
    store.SetInt("AchievementCurValue_1", 9);
    Watch(SendType::AchievementCanComplete);
    Mgr().Init();
    Produce(1);
    EXPECT_EQ(Row(1).CurValue(), 10);
    EXPECT_EQ(Posts(SendType::AchievementCanComplete), 1);
    Produce(1);
    Produce(1, 5);
    EXPECT_EQ(Row(1).CurValue(), 10);
    EXPECT_EQ(Posts(SendType::AchievementCanComplete), 1);
    EXPECT_EQ(Mgr().GetCanCompleteCount(), 1);
}

TEST_F(Achievements, CountsReachTheStoreOnlyOnSaveWhileStatesAreWrittenAtOnce) {
    AddAchievement(1, 100, 0, 2, 1.0f, 0.1f);
    AddAchievement(2, 100, 0, 100, 1.0f, 0.1f);
    Mgr().Init();
    Produce(1, 2);
    Row(1).Complete();
    // Row 2 now stands at 5 in memory. With no SaveGame that count is lost and reads 0 after the
    // relaunch, while row 1's claim survives.
    Produce(1, 3);
    Relaunch();  // killed without a save
    Mgr().Init();
    EXPECT_EQ(Row(1).State(), AchievementState::Complete);
    EXPECT_EQ(Row(2).CurValue(), 0);
    Produce(1, 3);
    Send::SendMsg(SendType::SaveGame);
    Relaunch();
    Mgr().Init();
    EXPECT_EQ(Row(2).CurValue(), 3);
}

TEST_F(Achievements, ClaimsAddUpToTheWorldProfitAndRefreshTheFloors) {
    AddAchievement(1, 100, 0, 1, 1.0f, 0.1f);
    AddAchievement(2, 100, 0, 1, 1.0f, 0.25f);
    AddAchievement(3, 101, 0, 1, 1.0f, 0.5f);
    Watch(SendType::AchievementProfitChange);
    Mgr().Init();
    Produce(1);
    Row(1).Complete();
    Row(2).Complete();
    // The two claimed rows of world 100 add up: 0.1 + 0.25 = 0.35. Row 3 of world 101 is unclaimed
    // and world 555 has no rows, so both give 0.
    EXPECT_FLOAT_EQ(Mgr().GetProfit(100), 0.35f);
    EXPECT_EQ(Posts(SendType::AchievementProfitChange), 2);
    EXPECT_FLOAT_EQ(BonusChannels::GetAchievementProfit(100), 0.35f);
    EXPECT_EQ(Mgr().GetProfit(101), 0);
    EXPECT_EQ(Mgr().GetProfit(555), 0);
    // A second claim of the same row changes nothing.
    Row(1).Complete();
    EXPECT_EQ(Posts(SendType::AchievementProfitChange), 2);
    Relaunch();
    // Init() rebuilds the profit from the stored states, without the rows being claimed again.
    Mgr().Init();
    EXPECT_FLOAT_EQ(Mgr().GetProfit(100), 0.35f);
    EXPECT_EQ(Posts(SendType::AchievementProfitChange), 0);
}

TEST_F(Achievements, AClaimNeedsAnOpenRowAtItsGoal) {
    AddAchievement(1, 100, 0, 5, 1.0f, 0.1f);
    AddAchievement(2, 100, 0, 5, 1.0f, 0.1f);
    // Row 2 has reached its goal but its stored state 2 is Skip, and row 1 stops at 4 of 5. Each
    // fails one of the two conditions for a claim, so no profit is added.
    store.SetInt("AchievementCurValue_2", 5);
    store.SetInt("AchievementState_2", 2);
    Mgr().Init();
    Produce(1, 4);
    Row(1).Complete();
    Row(2).Complete();
    EXPECT_EQ(Row(1).State(), AchievementState::Doing);
    EXPECT_EQ(Row(2).State(), AchievementState::Skip);
    EXPECT_EQ(Mgr().GetProfit(100), 0);
}

TEST_F(Achievements, OnlyTheCurrentWorldCounts) {
    AddAchievement(1, 100, 0, 100, 1.0f, 0.1f);
    AddAchievement(2, 101, 0, 100, 1.0f, 0.1f);
    Mgr().Init();
    // Set without a WorldChange message, so world 100's row stays open and its 0 comes from the
    // world filter, not from being skipped.
    FactoryMgr::Instance().SetCurWorldID(101);
    Produce(1, 4);
    EXPECT_EQ(Row(1).CurValue(), 0);
    EXPECT_EQ(Row(2).CurValue(), 4);
    FactoryMgr::Instance().SetCurWorldID(104);  // a world without rows
    Produce(1, 4);
    EXPECT_EQ(Row(2).CurValue(), 4);
}

TEST_F(Achievements, EnteringAWorldSkipsTheOpenRowsOfTheWorldsBelow) {
    AddAchievement(1, 100, 0, 1, 1.0f, 0.1f);
    AddAchievement(2, 100, 0, 100, 1.0f, 0.1f);
    AddAchievement(3, 101, 0, 100, 1.0f, 0.1f);
    AddAchievement(4, 102, 0, 100, 1.0f, 0.1f);
    Mgr().Init();
    // Brings row 1 to its goal of 1, while row 2 stands at 1 of 100 and is still open when the
    // world changes.
    Produce(1);
    Row(1).Complete();
    EnterWorld(101, 4);  // the message names the world's first factory
    EXPECT_EQ(Row(1).State(), AchievementState::Complete);
    EXPECT_EQ(Row(2).State(), AchievementState::Skip);
    // The skip is stored at once. Claimed rows keep their state and their profit, and rows of the
    // entered world and those above stay open.
    EXPECT_EQ(store.GetInt("AchievementState_2"), 2);
    EXPECT_EQ(Row(3).State(), AchievementState::Doing);
    EXPECT_EQ(Row(4).State(), AchievementState::Doing);
    EXPECT_FLOAT_EQ(Mgr().GetProfit(100), 0.1f);
}

TEST_F(Achievements, TheListShowsTheWorldsAheadOnlyUpToWorld102) {
    // Row indexes equal world ids here, so the listed indexes can be read as worlds.
    for (int world = 100; world <= 104; ++world) AddAchievement(world, world, 0, 10, 1.0f, 0.1f);
    Mgr().Init();
    // From 100 to 102 the list runs from the current world to 102; worlds 103 and 104 show just
    // their own row, and 105 has none.
    const std::pair<int, std::vector<int>> cases[] = {{100, {100, 101, 102}}, {101, {101, 102}}, {102, {102}},
                                                      {103, {103}},           {104, {104}},      {105, {}}};
    for (const auto& [world, listed] : cases) {
        FactoryMgr::Instance().SetCurWorldID(world);
        EXPECT_EQ(Listed(), listed) << world;
    }
}

}  // namespace
