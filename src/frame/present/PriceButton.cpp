/*
 * Swaps a button between its own look and a grey one according to a check the caller supplies. Set
 * attaches the component on first use and stores the check; Bind then records the original sprite
 * and label styles, so that Show can bring them back. Gold and diamond messages lead to Refresh,
 * which repaints only when the answer differs from the one last shown.
 */
#include "frame/present/PriceButton.h"

#include "frame/core/LocalAssetMgr.h"
#include "frame/core/Send.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"

namespace {

// Dark brown on the grey button: above 4.5:1 over both ends of its gradient.
constexpr engine::Color kDarkLabel{0.23f, 0.18f, 0.14f, 1};

}  // namespace

void PriceButton::Set(engine::GameObject* button, Check canPay) {
    if (!button) return;
    PriceButton* price = button->GetComponent<PriceButton>();
    if (!price) price = button->AddComponent<PriceButton>();
    if (!price) return;
    price->check_ = std::move(canPay);
    // Binding comes before the first Refresh: were the look recorded after a grey Show, grey would
    // become the look to return to.
    if (!price->bound_) price->Bind();
    price->Refresh();
}

const PriceButton* PriceButton::Of(const engine::GameObject* button) {
    return button ? button->GetComponent<PriceButton>() : nullptr;
}

void PriceButton::Bind() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    bound_ = true;
    image_ = go->GetComponent<engine::Image>();
    if (image_) sprite_ = image_->sprite;
    std::vector<engine::Text*> texts;
    go->GetComponentsInChildren(texts, true);
    for (engine::Text* t : texts) labels_.push_back({t, t->color, t->outlineWidth});
    subscriptions_.Add(SendType::GoldChange, this, &PriceButton::OnBalanceChange);
    subscriptions_.Add(SendType::DiamondChange, this, &PriceButton::OnBalanceChange);
}

void PriceButton::Refresh() {
    // Without a check the button counts as payable. canPay_ starts true, so a first answer of true
    // paints nothing.
    bool canPay = !check_ || check_();
    if (canPay != canPay_) Show(canPay);
}

void PriceButton::Show(bool canPay) {
    canPay_ = canPay;
    if (image_) {
        image_->sprite = canPay ? sprite_ : LocalAssetMgr::Instance().Load_UISprite("UI", "btn_grey");
    }
    for (const Label& label : labels_) {
        label.text->color = canPay ? label.color : kDarkLabel;
        label.text->outlineWidth = canPay ? label.outlineWidth : 0;
    }
}

void PriceButton::OnBalanceChange(const MsgArgs&) { Refresh(); }

void PriceButton::OnDestroy() {
    if (!bound_) return;
    subscriptions_.Clear();
}
