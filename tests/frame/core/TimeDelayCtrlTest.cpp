/*
 * Drives the delay controller frame by frame and checks when each action runs and what becomes of
 * its proxy. AddDelay takes a free proxy or appends one, and each frame walks the list, runs the
 * actions that are due and frees their proxies. Because the list order never changes, it settles
 * both the order of actions due together and whether a delay set from inside an action still runs
 * in the same walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/core/TimeDelayCtrl.h"

using TimeDelayCtrlTest = FrameWorld;

TEST_F(TimeDelayCtrlTest, ZeroDelayRunsAtNextWalkNeverInsideAddDelay) {
    int calls = 0;
    TimeDelayCtrl::Instance().AddDelay(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeDelayCtrlTest, FiresByDeadlineThenListOrderWhenDueTogether) {
    std::string order;
    auto& ctrl = TimeDelayCtrl::Instance();
    ctrl.AddDelay(1.0f, [&] { order += "A"; });
    ctrl.AddDelay(0.5f, [&] { order += "B"; });
    // Two steps of 0.25 s land exactly on B's 0.5 s, so a delay is due when its time is reached,
    // not only once it is passed.
    Frames(2, 0.25f);
    EXPECT_EQ(order, "B");
    Frames(2, 0.25f);
    EXPECT_EQ(order, "BA");
    ctrl.AddDelay(0.6f, [&] { order += "C"; });
    ctrl.AddDelay(0.5f, [&] { order += "D"; });
    // One step of 1 s passes both deadlines. C runs first although D's is 0.1 s earlier, because
    // within one walk only the place in the list counts.
    Frames(1, 1.0f);
    EXPECT_EQ(order, "BACD");
}

TEST_F(TimeDelayCtrlTest, ProxyIsBusyWhileItsActionRunsAndAppendedProxyRunsSameWalk) {
    std::string order;
    auto& ctrl = TimeDelayCtrl::Instance();
    ctrl.AddDelay(0.1f, [&] {
        order += "outer";
        ctrl.AddDelay(0, [&] { order += "+inner"; });
    });
    Frames(1);
    EXPECT_EQ(order, "outer+inner");
    ASSERT_EQ(ctrl.delayList().size(), 2u);
    EXPECT_TRUE(ctrl.delayList()[0]->IsFree());
    EXPECT_TRUE(ctrl.delayList()[1]->IsFree());
    ctrl.AddDelay(5, [] {});
    EXPECT_EQ(ctrl.delayList().size(), 2u);  // free proxies are reused
}

TEST_F(TimeDelayCtrlTest, StopDelayFreesAndIsHarmlessAfterTheActionRan) {
    int calls = 0;
    auto& ctrl = TimeDelayCtrl::Instance();
    TimeDelayProxy* p = ctrl.GetDelay();
    p->SetData(0.5f, [&] { ++calls; });
    Frames(1);
    ctrl.StopDelay(p);
    Frames(10);
    EXPECT_EQ(calls, 0);
    p->SetData(0.1f, [&] { ++calls; });
    Frames(1);
    ctrl.StopDelay(p);
    ctrl.StopDelay(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->curTime, 0);
}

TEST_F(TimeDelayCtrlTest, ActionThatStopsAndReusesItsOwnProxyKeepsTheNewDelay) {
    int calls = 0;
    auto& ctrl = TimeDelayCtrl::Instance();
    TimeDelayProxy* p = ctrl.GetDelay();
    p->SetData(0.1f, [&, p] {
        ++calls;
        ctrl.StopDelay(p);
        ctrl.AddDelay(0.1f, [&] { calls += 10; });
    });
    Frames(1);
    // The action freed p and its AddDelay took p again, so the walk must not free p once the
    // action returns, or the new delay would be lost. The second frame then adds 10 to the 1
    // already counted.
    EXPECT_FALSE(p->IsFree());
    Frames(1);
    EXPECT_EQ(calls, 11);
}

// The walk skips free proxies but keeps the list's order: a delay set from an action in a
// slot already passed waits for the next walk, one further on (past a word of 64) runs now.
TEST_F(TimeDelayCtrlTest, SetFromAnActionRunsThisWalkOnlyWhenFurtherOn) {
    std::string order;
    auto& ctrl = TimeDelayCtrl::Instance();
    std::vector<TimeDelayProxy*> proxies;
    for (int i = 0; i < 70; ++i) {
        proxies.push_back(ctrl.GetDelay());
        proxies.back()->SetData(0, [] {});
    }
    ASSERT_EQ(ctrl.delayList().size(), 70u);
    Frames(1);
    proxies[30]->SetData(0.1f, [&] {
        order += "A";
        proxies[5]->SetData(0, [&] { order += "early"; });
        proxies[66]->SetData(0, [&] { order += "+late"; });
    });
    Frames(1);
    EXPECT_EQ(order, "A+late");
    Frames(1);
    EXPECT_EQ(order, "A+lateearly");
    Frames(5);
    EXPECT_EQ(order, "A+lateearly");
}
