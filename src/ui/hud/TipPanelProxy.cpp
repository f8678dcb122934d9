/*
 * Turns ShowTip messages into tip buttons cloned from a hidden template. SetData subscribes and
 * fills a pool of views up to TipMgr's limit; ShowTip takes the first view not in use and clones
 * another only when all are busy. The isShow flag decides both which view is free and how many are
 * counted, so RefreshHeight has to follow a change to it.
 */
#include "ui/hud/TipPanelProxy.h"

#include "frame/core/Send.h"
#include "frame/present/Util.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/Text.h"
#include "progression/tips/TipInfo.h"
#include "progression/tips/TipMgr.h"

TipPanelProxy::TipPanelProxy(engine::GameObject* itemGO) : rectTr(itemGO) {
    tipPrefab = itemGO ? itemGO->Find("tip") : nullptr;
    if (tipPrefab) tipPrefab->SetActive(false);
    countTR = itemGO && itemGO->Parent() ? itemGO->Parent()->Find("TipCount") : nullptr;
    txtCount = Util::GetChildControl<engine::Text>(countTR, "Text");
    ShowCount(0);
}

TipPanelProxy::~TipPanelProxy() { ClearData(); }

// The buttons for as many tips as can be out at once are made now, not while the game runs.
void TipPanelProxy::SetData() {
    subscriptions_.Add(SendType::ShowTip, this, &TipPanelProxy::OnShowTip);
    int most = TipMgr::Exists() ? TipMgr::Instance().MaxOnScreen() : 0;
    // AddView returns null without a template or scene, and that ends the loop, which could
    // otherwise never reach its goal.
    while (static_cast<int>(viewList.size()) < most && AddView()) {
    }
}

void TipPanelProxy::ClearData() { subscriptions_.Clear(); }

void TipPanelProxy::OnShowTip(const MsgArgs& objs) { ShowTip(objs.Get<TipInfo*>(0)); }

void TipPanelProxy::ShowTip(TipInfo* tip) {
    if (!tip) return;
    TipBtnView* view = nullptr;
    for (auto& v : viewList)
        if (!v->isShow) {
            view = v.get();
            break;
        }
    if (!view) view = AddView();
    if (!view) return;
    view->Show(tip);
    RefreshHeight();
}

TipBtnView* TipPanelProxy::AddView() {
    engine::Scene* scene = engine::Services::Get().scene;
    if (!tipPrefab || !scene) return nullptr;
    engine::GameObject* go = scene->Instantiate(*tipPrefab, tipPrefab->Parent());
    // The index is taken before the push, so the first clone is named "tip(0)".
    go->SetName("tip(" + std::to_string(viewList.size()) + ")");
    viewList.push_back(std::make_unique<TipBtnView>(go, this));
    return viewList.back().get();
}

void TipPanelProxy::RefreshHeight() {
    int shown = 0;
    for (auto& v : viewList) shown += v->isShow ? 1 : 0;
    height.Refresh(rectTr, shown);
    ShowCount(shown);
}

void TipPanelProxy::ShowCount(int shown) {
    // One tip needs no count: the badge appears from two up, and its text is left alone while it
    // is hidden.
    Util::SetExpandActive(countTR, shown > 1);
    if (shown > 1 && txtCount) txtCount->text = std::to_string(shown);
}
