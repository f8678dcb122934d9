/*
 * Shows one row for each of two timers and sizes the list to the rows in view. SetData reads the
 * current state from FactoryMgr and then subscribes, so later changes arrive as messages. Each
 * change goes to the row's Show first and to RefreshHeight second, because the height is counted
 * from the IsShow flags. Step redraws the rows about once a second.
 */
#include "ui/hud/TimePanelProxy.h"

#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "platform/scene/GameObject.h"

TimePanelProxy::TimePanelProxy(engine::GameObject* itemGO) : rectTr(itemGO) {
    auto child = [itemGO](const char* name) { return itemGO ? itemGO->Find(name) : nullptr; };
    viewList.push_back(std::make_unique<TimeProgressView>(child("AutoCollect"), FlyRewardType::AutoCollect));
    viewList.push_back(std::make_unique<TimeProgressView>(child("Boost"), FlyRewardType::Boost));
}

TimePanelProxy::~TimePanelProxy() { ClearData(); }

// Timers already running when the screen opens are shown at once.
void TimePanelProxy::SetData() {
    View(FlyRewardType::AutoCollect)->Show(FactoryMgr::Instance().AutoCollect);
    View(FlyRewardType::Boost)->Show(FactoryMgr::Instance().BoostOpen);
    RefreshHeight();
    subscriptions_.Add(SendType::AutoCollectOpen, this, &TimePanelProxy::OnAutoCollectOpen);
    subscriptions_.Add(SendType::SpeedBoostOpen, this, &TimePanelProxy::OnSpeedBoostOpen);
}

void TimePanelProxy::ClearData() { subscriptions_.Clear(); }

TimeProgressView* TimePanelProxy::View(FlyRewardType type) {
    for (auto& v : viewList)
        if (v->FLyType == type) return v.get();
    // A type with no row falls back to the first one, auto-collect.
    return viewList.front().get();
}

void TimePanelProxy::OnAutoCollectOpen(const MsgArgs& objs) {
    View(FlyRewardType::AutoCollect)->Show(objs.Get<bool>(0));
    RefreshHeight();
}

void TimePanelProxy::OnSpeedBoostOpen(const MsgArgs& objs) {
    View(FlyRewardType::Boost)->Show(objs.Get<bool>(0));
    RefreshHeight();
}

void TimePanelProxy::Step(float deltaTime) {
    if (!rectTr || !rectTr->ActiveInHierarchy()) return;
    curTime += deltaTime;
    // Time adds up until a full second has passed: at 0.25 s a frame, every fourth call refreshes.
    // A hidden panel returns above and gathers no time.
    if (curTime < refreshTime) return;
    curTime = 0;
    for (auto& v : viewList) v->Refresh();
}

void TimePanelProxy::RefreshHeight() {
    int shown = 0;
    for (auto& v : viewList) shown += v->IsShow ? 1 : 0;
    height.Refresh(rectTr, shown);
}
