/*
 * Shows a guide tip and, on its button, opens the window the tip points to. SetData has to store a
 * tip before Refresh or OnOKClick can use it; both ask WindowFor, so the button's label and its
 * action agree.
 */
#include "ui/windows/TipGuideWindow.h"

#include "platform/core/Log.h"
#include "progression/tips/TipGuideInfo.h"
#include "refdata/tables/RefTipGuide.h"

namespace {

// Null means the tip leads nowhere: the button reads OK and only closes.
const char* WindowFor(TipGuideType type) {
    switch (type) {
        case TipGuideType::Research: return "UpgradeWindow";
        case TipGuideType::Shop: return "ShopWindow";
        case TipGuideType::Spin: return "SpinWindow";
        default: return nullptr;
    }
}

}  // namespace

void TipGuideWindow::InitCtrl() {
    TipInfoWindow<TipGuideWindow>::InitCtrl();
    txtDesc = Util::GetChildControl<engine::Text>(gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::SetData(TipInfo* tip) {
    if (!tip || tip->tipType != TipType::Guide) {
        engine::Log::Error("tipGuideInfo cant be null");
        return;
    }
    tipInfo = tip;
    // The type test above is what makes this cast valid.
    tipGuideInfo = static_cast<TipGuideInfo*>(tip);
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo || !tipGuideInfo->refTipGuide) {
        engine::Log::Error("TipGuideInfo is null!");
        return;
    }
    if (txtDesc) txtDesc->text = tipGuideInfo->Desc();
    // The hint's own picture (the research flask, the shop...) rather than the template's.
    if (std::string icon = tipGuideInfo->GetIconStr(false, 0); imgIcon && !icon.empty())
        Util::SetSprite(imgIcon, icon);
    if (txtBtn) txtBtn->text = WindowFor(tipGuideInfo->refTipGuide->TipGuideType) ? "GO" : "OK";
}

void TipGuideWindow::OnOKClick() {
    const char* target = tipGuideInfo && tipGuideInfo->refTipGuide
                             ? WindowFor(tipGuideInfo->refTipGuide->TipGuideType)
                             : nullptr;
    if (target) WindowMgr::Instance().OpenWindow(target);
    // Cleared only after the target was read from it; a further click would just close.
    tipGuideInfo = nullptr;
    CloseWindow();
}
