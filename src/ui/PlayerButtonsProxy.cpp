/*
 * Wires the two buttons while the screen is open and keeps the sign badge current. The constructor
 * only looks up controls; OnOpen adds the listeners and the SignDayChange subscription, and
 * OnClose takes both away. The subscription holds this object's address, so OnClose must run
 * before the object is destroyed.
 */
#include "ui/PlayerButtonsProxy.h"

#include "frame/Send.h"
#include "frame/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "progression/SignMgr.h"
#include "ui/WindowMgr.h"

PlayerButtonsProxy::PlayerButtonsProxy(engine::GameObject* top) {
    btnSign = Util::GetChildControl<engine::Button>(top, "btnSign");
    btnSetting = Util::GetChildControl<engine::Button>(top, "btnSetting");
    signBadge = top ? top->Find("btnSign/tip") : nullptr;
}

void PlayerButtonsProxy::OnOpen() {
    if (btnSign) btnSign->AddListener([] { WindowMgr::Instance().OpenWindow("SignWindow"); }, this);
    if (btnSetting) btnSetting->AddListener([] { WindowMgr::Instance().OpenWindow("SettingWindow"); }, this);
    Send::RegisterMsg(SendType::SignDayChange, this, &PlayerButtonsProxy::OnSignDayChange);
    // No message arrives while closed, so the badge is worked out afresh on opening.
    RefreshBadge();
}

void PlayerButtonsProxy::OnClose() {
    for (engine::Button* b : {btnSign, btnSetting})
        if (b) b->RemoveListeners(this);
    Send::UnregisterMsg(SendType::SignDayChange, this, &PlayerButtonsProxy::OnSignDayChange);
}

void PlayerButtonsProxy::RefreshBadge() {
    if (signBadge) signBadge->SetActive(SignMgr::Instance().CanSignToday());
}

void PlayerButtonsProxy::OnSignDayChange(const MsgArgs&) { RefreshBadge(); }
