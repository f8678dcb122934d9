#include "view/FxEarnProxy.h"

#include "frame/present/ObjectPool.h"
#include "frame/core/TimeDelayCtrl.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/WorldText.h"
#include "progression/boosts/BoostMgr.h"
#include "view/FloorView.h"
#include "view/ViewRules.h"

void FxEarnProxy::Awake() {
    animEarn = gameObject()->GetComponent<engine::Animator>();
    txtEarn = gameObject()->GetComponentInChildren<engine::WorldText>(true);
}

void FxEarnProxy::SetData(double gain, ::FloorView* floor) {
    FloorView = floor;
    State = ItemState::InUse;
    // Posed at its start at once: a pooled label still stands where its last rise ended, and
    // the labels around it are placed by where it is.
    if (animEarn) {
        animEarn->Rebind();
        animEarn->Update(0);
    }
    if (txtEarn) txtEarn->text = ViewRules::EarnText(gain, BoostMgr::Instance().TotalMul);
    gameObject()->SetActive(true);
    unsigned serial = ++serial_;
    // Held weakly: a label left idle when its factory is put away is freed with the pool's idle.
    TimeDelayCtrl::Instance().AddDelay(kShowTime, [self = engine::Ref<FxEarnProxy>(this), serial] {
        if (self && serial == self->serial_ && self->State == ItemState::InUse) self->ClearData();
    });
}

float FxEarnProxy::Rise() const { return txtEarn ? txtEarn->gameObject()->LocalPosition().y : 0; }

void FxEarnProxy::Lift(float dy) {
    engine::Vec3 at = gameObject()->Position();
    at.y += dy;
    gameObject()->SetPosition(at);
}

void FxEarnProxy::ClearData() {
    // A second call returns here, so the label is not recycled twice.
    if (State == ItemState::None) return;
    State = ItemState::None;
    ++serial_;
    ObjectPool::Instance().Recycle(gameObject());
    if (::FloorView* floor = FloorView) {
        FloorView = nullptr;
        floor->HideEarn(this);
    }
}
