#pragma once

#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/FrameTicker.h"

namespace engine {
class Button;
class IAdScreen;
class Text;
}  // namespace engine

// The on-screen network's advert, full screen on the system layer while it plays: what it
// is, a countdown, and a close button (closing a rewarded advert early pays nothing).
class AdvertWindow : public BaseWindowWrapper<AdvertWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Shows the window whenever `network` plays an advert; null stops watching.
    static void Watch(engine::IAdScreen* network);
    void Refresh();

    engine::Text* txtTitle = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Button* btnClose = nullptr;

private:
    static void Follow();

    static inline engine::IAdScreen* network_ = nullptr;
    static inline FrameTicker watcher_;
    FrameTicker ticker_;
    // What the texts show now.
    bool shown_ = false;
    bool shownRewarded_ = false;
    int shownSeconds_ = 0;
};
