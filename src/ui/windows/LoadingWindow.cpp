/*
 * Keeps the loading screen up until a minimum time has passed and start-up has finished, then
 * switches the game to its main state. Awake hooks OnFrame into the frame loop and OnDestroy
 * unhooks it; OnPreOpen resets the time and flags so that an opening counts afresh.
 */
#include "ui/windows/LoadingWindow.h"

#include "frame/launch/GameStateMgr.h"
#include "frame/launch/Launch.h"
#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

void LoadingWindow::Awake() {
    BaseWindowWrapper<LoadingWindow>::Awake();
    if (auto* loop = engine::Services::Get().loop)
        loopId_ = loop->Add(engine::FramePhase::Windows, [this] { OnFrame(); });
}

void LoadingWindow::OnDestroy() {
    // The hooked callback holds this window, so it must not outlive it; an id of 0 means nothing
    // was hooked.
    if (auto* loop = engine::Services::Get().loop; loop && loopId_) loop->Remove(loopId_);
}

void LoadingWindow::OnPreOpen() {
    curTime = 0;
    complete = false;
    outTime = false;
}

void LoadingWindow::InitMsg() {
    subscriptions_.Add(SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::ClearMsg() { subscriptions_.Clear(); }

void LoadingWindow::OnLoadingProgress(const MsgArgs& objs) { (void)objs.Get<float>(0); }

void LoadingWindow::OnFrame() {
    curTime += engine::Services::Get().clock->DeltaTime();
    // With a limit of 2, start-up done at 0.5 s switches on the first frame at or past 2 s, and
    // start-up done at 5 s on the next frame. The complete flag stops later frames from switching
    // again.
    if (curTime < limitTime || complete || !Launch::Exists() || !Launch::Instance().init) return;
    engine::Log::Info("LoadingComplete");
    complete = true;
    outTime = true;
    GameStateMgr::Instance().SwitchState(GameState::Main);
}
