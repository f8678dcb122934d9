/*
 * Builds the parts of the main screen and passes window events and ticks on to them. InitCtrl must
 * run first, because the other methods use the proxies without testing them. Unlock and income
 * messages call ShowBtn until the buttons appear.
 */
#include "ui/hud/MainWindow.h"

#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "platform/scene/GameObject.h"

void MainWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    topPanelProxy = std::make_shared<TopPanelProxy>(go->Find("Root/Top"));
    bottomPanelProxy = std::make_shared<BottomPanelProxy>(go->Find("Root/Bottom"));
    flyRewardProxy = std::make_shared<FlyRewardProxy>(go->Find("Root/FlyReward"));
    // Shares the Root/Top object with the top panel.
    playerButtons = std::make_shared<PlayerButtonsProxy>(go->Find("Root/Top"));
}

void MainWindow::OnDestroy() {
    // Stopped before the proxies go, since Step dereferences them.
    ticker_.Stop();
    topPanelProxy.reset();
    bottomPanelProxy.reset();
    flyRewardProxy.reset();
    playerButtons.reset();
}

void MainWindow::OnPreOpen() {
    // Hidden until ShowBtn decides.
    topPanelProxy->Show(isShowBtn);
    bottomPanelProxy->ShowBtn(isShowBtn);
    ShowBtn();
}

void MainWindow::OnOpen() {
    topPanelProxy->OnOpen();
    bottomPanelProxy->OnOpen();
    flyRewardProxy->OnOpen();
    playerButtons->OnOpen();
}

void MainWindow::OnClose() {
    topPanelProxy->OnClose();
    bottomPanelProxy->OnClose();
    flyRewardProxy->OnClose();
    playerButtons->OnClose();
    BaseWindow::OnClose();
}

void MainWindow::InitMsg() {
    subscriptions_.Add(SendType::FloorUnlock, this, &MainWindow::OnFloorUnlock);
    // The first income comes with the first animal on a floor, after the floor's unlock.
    subscriptions_.Add(SendType::TrySetTotalSecondIncome, this, &MainWindow::OnFloorUnlock);
    ticker_.Start([this](float dt) { Step(dt); });
}

void MainWindow::ClearMsg() {
    subscriptions_.Clear();
    ticker_.Stop();
}

// Works as a latch: once HasIncome has been true, later calls return at once and the buttons are
// not hidden again here.
void MainWindow::ShowBtn() {
    if (isShowBtn) return;
    isShowBtn = FactoryMgr::Instance().HasIncome();
    topPanelProxy->Show(isShowBtn);
    bottomPanelProxy->ShowBtn(isShowBtn);
}

void MainWindow::OnFloorUnlock(const MsgArgs&) { ShowBtn(); }

// Step's time-out for the bonus reads the clock itself, so only the top panel needs deltaTime.
void MainWindow::Step(float deltaTime) {
    flyRewardProxy->Step();
    topPanelProxy->Step(deltaTime);
    playerButtons->Step();
}
