/*
 * Wires the sign-in and settings buttons to the windows they open, with listeners that OnOpen tags
 * with this object and OnClose removes by the same tag, and shows the badge while SignMgr allows a
 * claim.
 */
#include "ui/hud/PlayerButtonsProxy.h"

#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "progression/boosts/SignMgr.h"
#include "ui/framework/WindowMgr.h"

PlayerButtonsProxy::PlayerButtonsProxy(engine::GameObject* top) {
    btnSign = Util::GetChildControl<engine::Button>(top, "btnSign");
    btnSetting = Util::GetChildControl<engine::Button>(top, "btnSetting");
    signBadge = top ? top->Find("btnSign/tip") : nullptr;
}

void PlayerButtonsProxy::OnOpen() {
    if (btnSign) btnSign->AddListener([] { WindowMgr::Instance().OpenWindow("SignWindow"); }, this);
    if (btnSetting) btnSetting->AddListener([] { WindowMgr::Instance().OpenWindow("SettingWindow"); }, this);
    RefreshBadge();
}

void PlayerButtonsProxy::OnClose() {
    for (engine::Button* b : {btnSign, btnSetting})
        if (b) b->RemoveListeners(this);
}

void PlayerButtonsProxy::RefreshBadge() {
    bool show = SignMgr::Instance().CanSignToday();
    // RefreshBadge runs on each Step, so SetActive is called only when the state really differs.
    if (signBadge && signBadge->ActiveSelf() != show) signBadge->SetActive(show);
}
