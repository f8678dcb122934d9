/*
 * Shows a title and a countdown while an advert is on screen. Watch starts a shared watcher whose
 * Follow opens the window when the network reports an advert and closes it when there is none.
 * While the window is open, a ticker calls Refresh to keep the texts current. The close button
 * only tells the network; the window itself closes through Follow.
 */
#include "ui/windows/AdvertWindow.h"

#include <cmath>
#include <string>

#include "frame/present/Util.h"
#include "platform/ads/IAdScreen.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/RefLanguage.h"

void AdvertWindow::InitCtrl() {
    engine::GameObject* go = gameObject();
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/BG/title");
    txtTime = Util::GetChildControl<engine::Text>(go, "Root/BG/txtTime");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
}

void AdvertWindow::Watch(engine::IAdScreen* network) {
    network_ = network;
    if (network) {
        watcher_.Start([](float) { Follow(); }, true);
    } else {
        watcher_.Stop();
    }
}

void AdvertWindow::Follow() {
    bool showing = network_ && network_->Showing().has_value();
    // The window is fetched only if it is already listed or an advert shows, so watching alone
    // does not ask for it.
    BaseWindow* window =
        WindowMgr::Instance().allList.count("AdvertWindow") || showing ? Instance() : nullptr;
    if (!window) return;
    // Follow runs again and again, so hasOpen keeps it from opening an open window or closing a
    // closed one.
    if (showing && !window->hasOpen) WindowMgr::Instance().OpenWindow<AdvertWindow>();
    if (!showing && window->hasOpen) WindowMgr::Instance().CloseWindow<AdvertWindow>();
}

void AdvertWindow::InitMsg() {
    // Clearing the flag first makes Refresh write the texts even if the advert's kind and seconds
    // match the last ones.
    shown_ = false;
    Refresh();
    ticker_.Start([this](float) { Refresh(); }, true);
    if (btnClose)
        btnClose->AddListener(
            [] {
                if (network_) network_->CloseEarly();
            },
            this);
}

void AdvertWindow::ClearMsg() {
    ticker_.Stop();
    if (btnClose) btnClose->RemoveListeners(this);
}

// Texts are rewritten only when they change: once a second, in the buffers they already have.
void AdvertWindow::Refresh() {
    if (!network_ || !network_->Showing()) return;
    const auto& ad = *network_->Showing();
    bool rewarded = ad.unit == engine::AdUnit::Rewarded;
    // Rounded up: 4.2 s left shows 5, and 0 appears only when no time is left.
    int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
    if (shown_ && rewarded == shownRewarded_ && seconds == shownSeconds_) return;
    shown_ = true;
    shownRewarded_ = rewarded;
    shownSeconds_ = seconds;
    if (txtTitle) txtTitle->text = rewarded ? "Rewarded advert" : "Advert";
    if (!txtTime) return;
    txtTime->text = RefLanguage::GetValueParam(
        rewarded ? "Reward in {0} s\nClose now and get nothing" : "Closes in {0} s", {seconds});
}
