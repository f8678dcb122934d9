#include "view/FxEarnProxy.h"

#include "frame/ObjectPool.h"
#include "frame/TimeDelayCtrl.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldText.h"
#include "progression/BoostMgr.h"
#include "view/FloorView.h"
#include "view/ViewRules.h"

void FxEarnProxy::Awake() {
    animEarn = gameObject()->GetComponent<engine::Animator>();
    txtEarn = gameObject()->GetComponentInChildren<engine::WorldText>(true);
}

void FxEarnProxy::SetData(double gain, ::FloorView* floor) {
    FloorView = floor;
    State = ItemState::InUse;
    if (animEarn) animEarn->Rebind();
    if (txtEarn) txtEarn->text = ViewRules::EarnText(gain, BoostMgr::Instance().TotalMul);
    gameObject()->SetActive(true);
    unsigned serial = ++serial_;
    TimeDelayCtrl::Instance().AddDelay(kShowTime, [this, serial] {
        if (serial == serial_ && State == ItemState::InUse) ClearData();
    });
}

void FxEarnProxy::ClearData() {
    if (State == ItemState::None) return;
    State = ItemState::None;
    ++serial_;
    ObjectPool::Instance().Recycle(gameObject());
    if (::FloorView* floor = FloorView) {
        FloorView = nullptr;
        floor->HideEarn(this);
    }
}
