/*
 * Shows incoming tips as a column of buttons cloned from a template. A ShowTip message reaches
 * OnShowTip, which hands its first argument to ShowTip; that picks or clones a view, and
 * RefreshHeight then fits the column to the views shown.
 */
#include "ui/TipPanelProxy.h"

#include "frame/Send.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/TipInfo.h"

TipPanelProxy::TipPanelProxy(engine::GameObject* itemGO) : rectTr(itemGO) {
    tipPrefab = itemGO ? itemGO->Find("tip") : nullptr;
    if (tipPrefab) tipPrefab->SetActive(false);
}

TipPanelProxy::~TipPanelProxy() { ClearData(); }

void TipPanelProxy::SetData() { Send::RegisterMsg(SendType::ShowTip, this, &TipPanelProxy::OnShowTip); }

void TipPanelProxy::ClearData() {
    // The destructor also ends here, perhaps after Send is gone, hence the check.
    if (Send::Exists()) Send::UnregisterMsg(SendType::ShowTip, this, &TipPanelProxy::OnShowTip);
}

void TipPanelProxy::OnShowTip(const MsgArgs& objs) { ShowTip(objs.Get<TipInfo*>(0)); }

void TipPanelProxy::ShowTip(TipInfo* tip) {
    if (!tip) return;
    TipBtnView* view = nullptr;
    // The first hidden view is reused, so the list grows only when all its views are showing.
    for (auto& v : viewList)
        if (!v->isShow) {
            view = v.get();
            break;
        }
    engine::Scene* scene = engine::Services::Get().scene;
    if (!view && tipPrefab && scene) {
        engine::GameObject* go = scene->Instantiate(*tipPrefab, tipPrefab->Parent());
        // Numbered by the size before the push: the first clone is "tip(0)".
        go->SetName("tip(" + std::to_string(viewList.size()) + ")");
        viewList.push_back(std::make_unique<TipBtnView>(go, this));
        view = viewList.back().get();
    }
    if (!view) return;
    view->Show(tip);
    RefreshHeight();
}

void TipPanelProxy::RefreshHeight() {
    int shown = 0;
    for (auto& v : viewList) shown += v->isShow ? 1 : 0;
    height.Refresh(rectTr, shown);
}
