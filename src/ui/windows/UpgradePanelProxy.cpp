/*
 * Fills and switches one tab's content: the constructor looks up the list under the item's panel
 * child, SetData loads the upgrades of the tab's type and hands them to the list, and Show toggles
 * the content and the tab's sprite. Without a panel or its list, the list calls do nothing.
 */
#include "ui/windows/UpgradePanelProxy.h"

#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RecyclingList.h"
#include "platform/uikit/ScrollRect.h"
#include "ui/items/UpgradeView.h"

UpgradePanelProxy::UpgradePanelProxy(engine::GameObject* itemGO, engine::Button* tab, UpgradeType type)
    : ItemGO(itemGO), upgradeType(type), btnTitle(tab) {
    engine::GameObject* panel = itemGO ? itemGO->Find("panel") : nullptr;
    circularScroll = panel ? panel->GetComponent<engine::RecyclingList>() : nullptr;
    SR = panel ? panel->GetComponent<engine::ScrollRect>() : nullptr;
}

void UpgradePanelProxy::Show(UpgradeType current) {
    bool on = current == upgradeType;
    Util::SetExpandActive(ItemGO, on);
    if (auto* image = btnTitle ? btnTitle->gameObject()->GetComponent<engine::Image>() : nullptr)
        Util::SetSprite(image, on ? "tab_on" : "tab_off");
}

void UpgradePanelProxy::SetData() {
    infoList = UpgradeMgr::Instance().GetTypeList(upgradeType);
    if (!circularScroll) return;
    // The row callback reads infoList when it runs, not when it is passed in, so the index check
    // keeps a call after ClearData from reading past the emptied list.
    circularScroll->Show(static_cast<int>(infoList.size()), [this](engine::GameObject* row, int index) {
        if (row && index >= 0 && index < static_cast<int>(infoList.size()))
            UpgradeView::Bind(*row, *infoList[static_cast<std::size_t>(index)]);
    });
}

void UpgradePanelProxy::ClearData() { infoList.clear(); }

void UpgradePanelProxy::Refresh() {
    if (circularScroll) circularScroll->Refresh();
}

void UpgradePanelProxy::ScrollToTop() {
    if (circularScroll) circularScroll->ScrollToTop();
}
