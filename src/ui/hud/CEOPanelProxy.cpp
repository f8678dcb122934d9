/*
 * Makes the CEO button open its window from SetData, which adds the click listener, until
 * ClearData, which removes it by the same owner pointer; a missing button is skipped.
 */
#include "ui/hud/CEOPanelProxy.h"

#include "frame/present/Util.h"
#include "platform/uikit/Button.h"
#include "ui/framework/WindowMgr.h"

CEOPanelProxy::CEOPanelProxy(engine::GameObject* itemGO) : rectTr(itemGO) {
    btnCEO = Util::GetChildControl<engine::Button>(itemGO, "Ceo00/BtnCeo");
    if (engine::GameObject* hidden = itemGO ? itemGO->Find("Ceo00 (1)") : nullptr) hidden->SetActive(false);
}

void CEOPanelProxy::SetData() {
    if (btnCEO) btnCEO->AddListener([] { WindowMgr::Instance().OpenWindow("CEOWindow"); }, this);
}

void CEOPanelProxy::ClearData() {
    if (btnCEO) btnCEO->RemoveListeners(this);
}
