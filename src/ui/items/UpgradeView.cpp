/*
 * Fills a research row from an upgrade and wires its two buttons. Bind sets up the listeners,
 * name, description and icon, then calls Refresh, which rewrites what changes with the level. The
 * object paths must match the row's layout; a missing text, button or fill image is skipped. The
 * listeners and the price check keep a pointer to the upgrade, so it must outlive the row's
 * binding.
 */
#include "ui/items/UpgradeView.h"

#include <cstdint>
#include <string>

#include "ads/AdBudget.h"
#include "ads/AdManager.h"
#include "frame/text/ToolMgr.h"
#include "frame/present/PriceButton.h"
#include "frame/present/Util.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "progression/research/UpgradeInfo.h"
#include "refdata/tables/RefUpgrade.h"
#include "ui/framework/RewardAd.h"

namespace {

void SetText(engine::GameObject& row, const char* path, const std::string& text) {
    if (auto* t = Util::GetChildControl<engine::Text>(&row, path)) t->text = text;
}

void Show(engine::GameObject& row, const char* path, bool show) {
    Util::SetExpandActive(row.Find(path), show);
}

void OnClick(engine::GameObject& row, const char* path, std::function<void()> f) {
    auto* b = Util::GetChildControl<engine::Button>(&row, path);
    if (!b) return;
    // Binding a row again must replace its old listener; otherwise one click would also act on the
    // upgrade bound before.
    b->RemoveAllListeners();
    b->AddListener(std::move(f));
}

// While the free levels' advert rests, its narrow button shows how long until it is back.
void ShowAdRest(engine::GameObject& row) {
    std::int64_t rest = AdManager::Instance().RestSeconds("FreeUpgrade");
    // The badge is switched both ways, so it returns on the first refresh after the rest ends.
    if (engine::GameObject* badge = row.Find("BG/Btns/btnAds/imgAD")) badge->SetActive(rest <= 0);
    if (rest > 0) SetText(row, "BG/Btns/btnAds/Text", AdBudget::ClockText(rest));
}

}  // namespace

void UpgradeView::Bind(engine::GameObject& row, UpgradeInfo& info) {
    UpgradeInfo* item = &info;
    OnClick(row, "BG/Btns/btnUpgrade", [item] { item->Upgrade(false); });
    // The paid button passes false to Upgrade; this one passes true, and only from the callback
    // handed to RewardAd.
    OnClick(row, "BG/Btns/btnAds",
            [item] { RewardAd::Show("FreeUpgrade", [item] { item->Upgrade(true); }); });
    SetText(row, "BG/txtName", info.refUpgrade.Name);
    SetText(row, "BG/txtDesc", info.refUpgrade.Desc);
    if (!info.refUpgrade.Icon.empty())
        Util::SetSprite(Util::GetChildControl<engine::Image>(&row, "BG/icon"), info.refUpgrade.Icon);
    Refresh(row, info);
}

void UpgradeView::Refresh(engine::GameObject& row, const UpgradeInfo& info) {
    float progress = info.GetLvProgress();
    bool max = progress >= 1;
    Show(row, "BG/over", max);
    Show(row, "BG/Btns/btnUpgrade", !max);
    Util::SetTextFormat(Util::GetChildControl<engine::Text>(&row, "BG/txtLv"), "LV {0}", {info.Lv()});
    if (auto* fill = Util::GetChildControl<engine::Image>(&row, "BG/fillBg/fill"))
        fill->fillAmount = progress;
    SetText(row, "BG/fillBg/Text", info.GetProfitStr(info.Lv()));
    SetText(row, "BG/Btns/btnUpgrade/txtCount", ToolMgr::Instance().ACNum(info.GetCost(), false, 3));
    // The grey look of a price out of reach replaces the old cover.
    Show(row, "BG/Btns/btnUpgrade/unactive", false);
    const UpgradeInfo* item = &info;
    PriceButton::Set(row.Find("BG/Btns/btnUpgrade"), [item] { return item->CanUpgrade(); });
    Show(row, "unactive", !info.IsUnLock());
    // Free levels go to Common upgrades only; for other types the count is 0, which hides the
    // advert button.
    int free = info.refUpgrade.UpgradeType == UpgradeType::Common ? info.CanFreeUpgradeCount() : 0;
    Show(row, "BG/Btns/btnAds", free > 0);
    if (free > 0)
        Util::SetTextFormat(Util::GetChildControl<engine::Text>(&row, "BG/Btns/btnAds/Text"), "level+{0}",
                            {free});
    // This must run after the text above: with 3 free levels the button reads "level+3", and while
    // the advert rests the clock replaces it.
    if (free > 0) ShowAdRest(row);
}
