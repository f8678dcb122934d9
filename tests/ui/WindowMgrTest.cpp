/*
 * Checks the window manager's rules for opening, closing, grouping, masks and animations against
 * small test windows that count their lifecycle hooks. Each test writes the templates it needs,
 * opens or closes windows through the manager and compares the open list, the counters and the
 * order of siblings on the canvas. A template is read when its window is first needed, so its
 * settings must be written before that. Animated cases advance the platform's clock by hand.
 */
#include <gtest/gtest.h>

#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/MaskItemView.h"
#include "ui/framework/UIRootTwoD.h"
#include "ui/framework/WindowMgr.h"
#include "ui/WindowTestBed.h"

namespace {

class WindowMgrTest : public ::testing::Test {
protected:
    // Writes plain defaults. A test may call AddWindow again with the same name to replace the
    // file, as long as that window has not been created yet.
    void SetUp() override {
        bed.AddWindow("WinA", R"("openAnimType": "None", "closeAnimType": "None", "group": 0)");
        bed.AddWindow("WinB", R"("openAnimType": "None", "closeAnimType": "None", "group": 0)");
        bed.AddWindow("MainWindow", R"("openAnimType": "None", "closeAnimType": "None")");
    }
    bool Logged(const std::string& text) {
        return bed.platform->logRing.Contains(text, engine::LogLevel::Error);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) bed.platform->Step();
    }

    WindowTestBed bed;
    // Declared after the bed, so that the platform and the interface root exist when the manager
    // is first asked for.
    WindowMgr& mgr = WindowMgr::Instance();
};

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();
    // The repeated call neither runs the hooks again nor brings the window forward: WinB stays
    // last in the list and topmost on the canvas.
    mgr.OpenWindow<WinA>();
    EXPECT_EQ(WinA::Instance()->preOpen, 1);
    EXPECT_EQ(mgr.OpenList(), (std::vector<std::string>{"WinA", "WinB"}));
    engine::GameObject* canvas = UIRootTwoD::Instance()->normalCanvas.get();
    EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1), WinB::Instance()->gameObject());
    EXPECT_TRUE(WinA::Instance()->gameObject()->ActiveSelf());
    EXPECT_EQ(WinA::Instance()->opened, 1);
}

TEST_F(WindowMgrTest, ClosingANeverOpenedWindowCreatesItInactive) {
    // The manager creates the window in order to close it, but OnClose does not run because it was
    // never open.
    mgr.CloseWindow<WinA>();
    ASSERT_NE(WinA::Instance(), nullptr);
    EXPECT_FALSE(WinA::Instance()->gameObject()->ActiveSelf());
    EXPECT_EQ(WinA::Instance()->closed, 0);
    EXPECT_EQ(WinA::Instance()->gameObject()->Name(), "Win_WinA");
    EXPECT_EQ(WinA::Instance()->gameObject()->Parent(), UIRootTwoD::Instance()->normalCanvas.get());
}

TEST_F(WindowMgrTest, MissingTemplateIsCachedEmpty) {
    mgr.OpenWindow("Nowhere");
    EXPECT_TRUE(Logged("无法获得窗口Nowhere资源！"));
    // Clearing the log separates the two attempts. The failed load is remembered, so the second
    // attempt reports a null window without trying the resource again.
    bed.platform->logRing.Clear();
    mgr.OpenWindow("Nowhere");
    mgr.CloseWindow("Nowhere");
    EXPECT_FALSE(Logged("无法获得窗口Nowhere资源！"));
    EXPECT_TRUE(Logged("open window fail window is null Nowhere"));
}

TEST_F(WindowMgrTest, TemplateWithoutWindowComponent) {
    // The false leaves the WinC component out of the template, so the object loads but has no
    // window script.
    bed.AddWindow("WinC", R"("group": 0)", false);
    mgr.OpenWindow<WinC>();
    EXPECT_TRUE(Logged("预制上没有挂对应的脚本:WinC"));
    EXPECT_EQ(WinC::Instance(), nullptr);
}

TEST_F(WindowMgrTest, HasOtherWindowIgnoresPermanentWindows) {
    mgr.OpenWindow<MainWindow>();
    EXPECT_FALSE(mgr.HasOtherWindow());
    mgr.OpenWindow<WinA>();
    EXPECT_TRUE(mgr.HasOtherWindow());
    mgr.CloseWindow<WinA>();
    EXPECT_FALSE(mgr.HasOtherWindow());
}

TEST_F(WindowMgrTest, GroupClosesItsMembersOnly) {
    // Windows of group 2 replace each other: opening WinB closes WinA, and WinC then closes WinB.
    // Group 0 does not exclude, so MainWindow stays open throughout.
    bed.AddWindow("WinA", R"("group": 2)");
    bed.AddWindow("WinB", R"("group": 2)");
    bed.AddWindow("WinC", R"("group": 2)");
    bed.AddWindow("MainWindow", R"("group": 0)");
    mgr.OpenWindow<MainWindow>();
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();
    EXPECT_EQ(mgr.OpenList(), (std::vector<std::string>{"MainWindow", "WinB"}));
    mgr.OpenWindow<WinC>();
    EXPECT_EQ(mgr.OpenList(), (std::vector<std::string>{"MainWindow", "WinC"}));
    EXPECT_FALSE(WinA::Instance()->hasOpen);
}

TEST_F(WindowMgrTest, OpenRunsAfterAnimTimeOfRealTimeEvenWhenPaused) {
    bed.AddWindow("WinA", R"("openAnimType": "ScaleAndAlpha", "closeAnimType": "Scale", "animTime": 0.5)");
    // Stops game time. The animation must still run on real time, or the window would stay at
    // scale 0 and OnOpen would never come.
    bed.platform->clock.SetTimeScale(0);
    mgr.OpenWindow<WinA>();
    WinA* a = WinA::Instance();
    EXPECT_EQ(a->gameObject()->LocalScale().x, 0);
    // 0.4 s is short of the 0.5 s animation, and a further 0.2 s takes it past the end.
    bed.platform->Advance(0.4);
    EXPECT_EQ(a->opened, 0);
    bed.platform->Advance(0.2);
    EXPECT_EQ(a->opened, 1);
    EXPECT_FLOAT_EQ(a->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(a->gameObject()->LocalScale().x, 1);
}

TEST_F(WindowMgrTest, CloseDuringOpenAnimationCancelsOnOpen) {
    bed.AddWindow("WinA", R"("openAnimType": "Alpha", "closeAnimType": "Alpha", "animTime": 0.5)");
    mgr.OpenWindow<WinA>();
    bed.platform->Advance(0.2);
    // Closes 0.2 s into a 0.5 s opening. The long advance that follows gives a leftover OnOpen the
    // time to show up, and it must not.
    mgr.CloseWindow<WinA>();
    bed.platform->Advance(1);
    WinA* a = WinA::Instance();
    EXPECT_EQ(a->opened, 0);
    EXPECT_EQ(a->closed, 1);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
}

TEST_F(WindowMgrTest, CustomAnimationIsReportedAndSkipped) {
    bed.AddWindow("WinA", R"("openAnimType": "Custom", "closeAnimType": "Custom")");
    mgr.OpenWindow<WinA>();
    EXPECT_TRUE(Logged("未实现"));
    // The unsupported animation is logged as an error, yet the window still opens and closes at
    // once instead of hanging.
    EXPECT_EQ(WinA::Instance()->opened, 1);
    mgr.CloseWindow<WinA>();
    EXPECT_EQ(WinA::Instance()->closed, 1);
}

TEST_F(WindowMgrTest, MasksLieBeneathTheirWindowAndAreReused) {
    bed.AddWindow("WinA", R"("mask": true)");
    bed.AddWindow("WinB", R"("mask": true)");
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();
    ASSERT_EQ(mgr.maskItemViewList.size(), 2u);
    engine::GameObject* b = WinB::Instance()->gameObject();
    engine::GameObject* parent = b->Parent();
    // Draw order follows sibling order, so the mask must sit directly before its window to cover
    // what lies below and not the window itself.
    EXPECT_EQ(parent->GetChild(b->GetSiblingIndex() - 1)->Name(), "Mask");
    mgr.CloseWindow<WinA>();
    // Closing marks the mask as free but keeps it in the list; reopening WinA takes this same
    // entry, so the list stays at two.
    EXPECT_EQ(mgr.maskItemViewList[0]->State, UIMaskState::None);
    mgr.OpenWindow<WinA>();
    EXPECT_EQ(mgr.maskItemViewList.size(), 2u);
    engine::GameObject* a = WinA::Instance()->gameObject();
    EXPECT_EQ(parent->GetChild(a->GetSiblingIndex() - 1), mgr.maskItemViewList[0]->ItemGO.get());
}

TEST_F(WindowMgrTest, TapOnEmptySpaceClosesTheWindow) {
    bed.AddWindow("WinA", R"("closeOnEmpty": true)");
    mgr.OpenWindow<WinA>();
    // The close area is the first child, behind the window's own content.
    engine::GameObject* close = WinA::Instance()->gameObject()->GetChild(0);
    ASSERT_EQ(close->Name(), "EmptyClose");
    bed.platform->pointer.Press({10, 10});
    bed.platform->pointer.Release({10, 10});
    // Lets the platform process the tap before the window is checked.
    Frames(2);
    EXPECT_FALSE(WinA::Instance()->hasOpen);
    EXPECT_EQ(close->GetComponent<engine::Button>()->ListenerCount(), 1);
}

TEST_F(WindowMgrTest, SecondRootDestroysItself) {
    // The bed has already made one root. The new one logs at once, but leaves the scene only after
    // the following frame, hence the step before counting.
    bed.platform->scene->Instantiate(*bed.platform->templates.Load("ui/UIRoot"));
    EXPECT_TRUE(bed.platform->logRing.Contains(" UIRoot2D Already Awaked !!! ", engine::LogLevel::Info));
    Frames(1);
    int roots = 0;
    for (auto& r : bed.platform->scene->Roots()) roots += r->Name() == "UIRoot";
    EXPECT_EQ(roots, 1);
}

}  // namespace
