/*
 * Binds the widgets of one floor panel to a FloorInfo and redraws them from it. The constructor
 * looks the widgets up once and hooks the two buttons; SetData then picks the floor and shows the
 * panel, and Refresh reads the figures from the model again. No figure is kept between calls, so
 * the panel shows a model change only after another refresh. Taps go to the model or open a
 * window, and neither handler redraws the panel itself.
 */
#include "view/FloorUI.h"

#include <string>

#include "economy/FloorInfo.h"
#include "frame/core/LocalAssetMgr.h"
#include "frame/core/MessageTip.h"
#include "frame/present/PriceButton.h"
#include "frame/save/SettingsMgr.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/Util.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "refdata/tables/RefFloor.h"
#include "view/FloorView.h"
#include "view/ViewFind.h"
#include "view/ViewRules.h"
#include "view/ViewWindows.h"

using engine::GameObject;

FloorUI::FloorUI(GameObject* root) : ItemGO(root) {
    GameObject* btn = ViewFind::Child(root, "Canvas/btnUpgrade");
    btnUpgrade = btn ? btn->GetComponent<engine::Button>() : nullptr;
    txtCost = ViewFind::Get<engine::Text>(root, "Canvas/btnUpgrade/Text");
    psCoin = ViewFind::Get<engine::ParticleBurst>(root, "Canvas/btnUpgrade/FX_getCoin2/getcash");
    fillBG = ViewFind::Child(root, "Canvas/fillBg");
    imgFill = ViewFind::Get<engine::Image>(root, "Canvas/fillBg/fill");
    txtLevel = ViewFind::Get<engine::Text>(root, "Canvas/level");
    imgMedal = ViewFind::Get<engine::Image>(root, "Canvas/level/IconMedal");
    txtIncome = ViewFind::Get<engine::Text>(root, "Canvas/TextEfficiency");
    // Read before RefreshIncome can change it; taken later, it could be the reduced size and
    // shrink again.
    if (txtIncome) incomeFontSize = txtIncome->fontSize;
    startsTR = ViewFind::Child(root, "Canvas/stars");
    if (startsTR)
        for (GameObject* slot : startsTR->Children())
            if (GameObject* star = slot->GetChild(0)) starList.push_back(star);
    btnReset = ViewFind::Get<engine::Button>(root, "Canvas/btnReset");
    if (btnUpgrade) btnUpgrade->AddListener([this] { OnUpgrade(); }, this);
    if (btnReset) btnReset->AddListener([this] { OnReset(); }, this);
}

// The view's own FloorInfo must be set first, since it is read here. A null view or floor hides
// the panel, and the other methods then return early.
void FloorUI::SetData(FloorView* view) {
    floorView = view;
    floorInfo = view ? view->FloorInfo : nullptr;
    if (!floorInfo) {
        engine::Log::Error("FloorInfo is null!");
        ClearData();
        return;
    }
    // Filled before it is shown, so the previous floor's figures do not flash up.
    Refresh();
    ViewFind::SetActive(ItemGO, true);
}

// Only hides: floorView and floorInfo keep their values until the next SetData.
void FloorUI::ClearData() { ViewFind::SetActive(ItemGO, false); }

void FloorUI::Refresh() {
    if (!floorInfo) return;
    const ToolMgr& tool = ToolMgr::Instance();
    int level = floorInfo->Level();
    RefreshIncome(tool);
    Util::SetTextFormat(txtLevel, "Lv{0}", {level});
    if (txtCost)
        txtCost->text =
            level < FloorInfo::MAX_LEVEL ? tool.ACNum(floorInfo->GetUpgradeCost(), false, 3) : "Max";
    ::FloorInfo* floor = floorInfo;
    PriceButton::Set(btnUpgrade ? btnUpgrade->gameObject() : nullptr,
                     [floor] { return floor->CanUpgrade(); });
    SetStar();
    if (imgFill) imgFill->fillAmount = floorInfo->GetStepProgress();
    RefreshButtons(level, floorInfo->PrestigeLv());
    RefreshMedal(floorInfo->PrestigeLv());
}

// The empty floor's line is longer than any figure: one size smaller keeps it on one line.
void FloorUI::RefreshIncome(const ToolMgr& tool) {
    if (!txtIncome) return;
    bool empty = floorInfo->CardID() == 0;
    txtIncome->text =
        empty ? std::string(EMPTY_FLOOR_TEXT) : tool.ACNum(floorInfo->GetPerSecondIncome(), false, 3) + "/s";
    // Multiplied before dividing, as 2 / 3 alone is 0 in integers: size 32 gives 21.
    txtIncome->fontSize = empty ? incomeFontSize * 2 / 3 : incomeFontSize;
}

void FloorUI::SetStar() {
    if (!floorInfo) return;
    int lit = ViewRules::StarCount(floorInfo->Level());
    // With lit = 3, indexes 0 to 2 are on and the rest off.
    for (std::size_t j = 0; j < starList.size(); ++j) starList[j]->SetActive(static_cast<int>(j) + 1 <= lit);
}

// Shows one button or the other. Without a RefFloor the limit is 0, so a floor at prestige 0 keeps
// the upgrade button even at the top level.
void FloorUI::RefreshButtons(int level, int prestige) {
    int limit = floorInfo->RefFloor ? ViewRules::PrestigeLimit(floorInfo->RefFloor->FloorID) : 0;
    bool reset = level >= FloorInfo::MAX_LEVEL && prestige < limit;
    if (btnReset) btnReset->gameObject()->SetActive(reset);
    if (btnUpgrade) btnUpgrade->gameObject()->SetActive(!reset);
}

// Prestige 2 loads "ranking2"; at 0 the medal is hidden and no sprite is loaded.
void FloorUI::RefreshMedal(int prestige) {
    if (!imgMedal) return;
    imgMedal->gameObject()->SetActive(prestige > 0);
    if (prestige > 0)
        imgMedal->sprite =
            LocalAssetMgr::Instance().Load_UISprite("UI", "ranking" + std::to_string(prestige));
}

// A floor that cannot upgrade ignores the tap; the message appears only when TryUpgrade itself
// fails.
void FloorUI::OnUpgrade() {
    if (!floorInfo || !floorInfo->CanUpgrade()) return;
    if (!floorInfo->TryUpgrade()) {
        MessageTip::Show("Not much cash");
        return;
    }
    if (psCoin) psCoin->Play();
    SettingsMgr::Instance().PlayVibrate(engine::HapticTypes::LightImpact);
}

void FloorUI::OnReset() {
    if (floorInfo) ViewWindows::ShowResetFloor(floorInfo);
}
