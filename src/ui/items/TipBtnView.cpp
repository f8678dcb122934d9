/*
 * Puts a tip on a button and, on a click, opens the window that suits the tip's type. Show stores
 * the tip with the current factory's id; OnClick reads them back, opens the window, hides the
 * button and asks the panel to refresh its height. The tip is held as a plain pointer, so it must
 * stay alive until Hide or the next Show.
 */
#include "ui/items/TipBtnView.h"

#include <string_view>

#include "economy/FactoryMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/Sprite.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "progression/tips/TipGiftInfo.h"
#include "progression/tips/TipInfo.h"
#include "refdata/tables/RefTipGift.h"
#include "ui/windows/GoldItemWindow.h"
#include "ui/windows/TipGiftWindow.h"
#include "ui/windows/TipGuideWindow.h"
#include "ui/windows/TipNewsWindow.h"
#include "ui/hud/TipPanelProxy.h"
#include "ui/framework/WindowMgr.h"

namespace {

// The sprite "Atlas/UI/<icon>", compared without building its name.
bool IsUiSprite(std::string_view name, std::string_view icon) {
    // The length test rules out subfolders: for the icon "tip" only a name of 9 + 3 = 12
    // characters passes, so "Atlas/UI/a/tip" is refused.
    constexpr std::string_view kFolder = "Atlas/UI/";
    return name.size() == kFolder.size() + icon.size() && name.starts_with(kFolder) && name.ends_with(icon);
}

}  // namespace

TipBtnView::TipBtnView(engine::GameObject* go_, TipPanelProxy* panel) : go(go_), tipPanel(panel) {
    btnTip = Util::GetChildControl<engine::Button>(go, "BtnInformation");
    imgIcon = Util::GetChildControl<engine::Image>(go, "BtnInformation/Image");
    if (btnTip) btnTip->AddListener([this] { OnClick(); }, this);
}

TipBtnView::~TipBtnView() {
    if (btnTip && go) btnTip->RemoveListeners(this);
}

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    factoryID = FactoryMgr::Instance().CurFactoryID();
    isShow = true;
    std::string icon = tip ? tip->GetIconStr(true, factoryID) : "";
    // The sprite is set only when it differs from the one shown; an empty icon name, as for a null
    // tip, keeps the picture as it is.
    if (imgIcon && !icon.empty() && (!imgIcon->sprite || !IsUiSprite(imgIcon->sprite->name, icon)))
        Util::SetSprite(imgIcon, icon);
    if (go) {
        go->SetAsLastSibling();
        go->SetActive(true);
    }
}

void TipBtnView::Hide() {
    tipInfo = nullptr;
    isShow = false;
    Util::SetExpandActive(go, false);
}

void TipBtnView::OnClick() {
    TipInfo* tip = tipInfo;
    if (tip) OpenTip(*tip);
    // Hiding comes before RefreshHeight, so the panel is refreshed with this button already gone.
    // It also clears tipInfo, so a second click would open nothing.
    Hide();
    if (tipPanel) tipPanel->RefreshHeight();
}

void TipBtnView::OpenTip(TipInfo& tip) const {
    switch (tip.tipType) {
        case TipType::Guide:
            if (TipGuideWindow* w = TipGuideWindow::Instance()) w->SetData(&tip);
            WindowMgr::Instance().OpenWindow<TipGuideWindow>();
            tip.Click();
            break;
        case TipType::News:
            if (TipNewsWindow* w = TipNewsWindow::Instance()) w->SetData(&tip);
            WindowMgr::Instance().OpenWindow<TipNewsWindow>();
            tip.Click();
            break;
        case TipType::Gift: {
            auto& gift = static_cast<TipGiftInfo&>(tip);
            // A gift without its table row counts as None and opens no window, yet OnClick still
            // hides the button.
            TipGiftType kind = gift.refTipGift ? gift.refTipGift->TipGiftType : TipGiftType::None;
            if (kind == TipGiftType::Cash) {
                if (TipGiftWindow* w = TipGiftWindow::Instance()) w->OpenWindow(&tip);
            } else if (kind == TipGiftType::GoldProduct) {
                if (GoldItemWindow* w = GoldItemWindow::Instance()) w->OpenWindow(&gift, factoryID);
            }
            break;
        }
    }
}
