#pragma once

#include "frame/core/BusSubscriptions.h"
#include "frame/core/MsgArgs.h"
#include "ui/framework/BaseWindowWrapper.h"

// The loading screen. It stays up at least limitTime seconds and until start-up is done,
// then switches the game to its main screen.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    LoadingWindow() = default;
    LoadingWindow(const LoadingWindow& other) : BaseWindowWrapper<LoadingWindow>(other) {}

    void Awake() override;
    void OnDestroy() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnLoadingProgress(const MsgArgs& objs);

    float curTime = 0;
    float limitTime = 2;
    bool complete = false;
    bool outTime = false;

private:
    void OnFrame();

    int loopId_ = 0;

    BusSubscriptions subscriptions_;
};
