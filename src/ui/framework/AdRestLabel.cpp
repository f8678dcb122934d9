/*
 * Switches an advert button between its own look and a countdown. Each Refresh asks AdManager for
 * the seconds left and passes the outcome to SetResting, the one place that saves and restores the
 * label's text, its position and the badge.
 */
#include "ui/framework/AdRestLabel.h"

#include "ads/AdBudget.h"
#include "ads/AdManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"

AdRestLabel::AdRestLabel(std::string placement, engine::GameObject* button, const char* labelPath,
                         const char* badgePath)
    : placement_(std::move(placement)) {
    if (!button) return;
    if (engine::GameObject* text = button->Find(labelPath)) {
        label_ = text->GetComponent<engine::Text>();
        rect_ = text->GetComponent<engine::RectTransform>();
    }
    badge_ = button->Find(badgePath);
}

void AdRestLabel::Start() {
    engine::FrameLoop* loop = engine::Services::Get().loop;
    // A nonzero loopId_ means the tick is already registered, so a repeated Start adds no second
    // one.
    if (loopId_ || !loop) return;
    loopId_ = loop->Add(engine::FramePhase::Windows, [this] { Refresh(); });
    Refresh();
}

void AdRestLabel::Stop() {
    StopTick();
    SetResting(false);
}

void AdRestLabel::StopTick() {
    engine::Services& services = engine::Services::Get();
    if (loopId_ && services.loop) services.loop->Remove(loopId_);
    loopId_ = 0;
}

void AdRestLabel::Refresh() {
    // Without an AdManager the rest counts as 0 and the button keeps its own look.
    std::int64_t rest = AdManager::Exists() ? AdManager::Instance().RestSeconds(placement_) : 0;
    SetResting(rest > 0);
    if (resting_ && label_) label_->text = AdBudget::BackInText(rest);
}

void AdRestLabel::SetResting(bool resting) {
    // Only a change may pass: a repeated true would save the countdown as the button's own text.
    if (resting == resting_) return;
    resting_ = resting;
    if (label_) {
        if (resting) ownText_ = label_->text;
        else label_->text = ownText_;
    }
    if (badge_) badge_->SetActive(!resting);
    // Without the badge beside it, the label takes the button's middle.
    if (!rect_) return;
    if (resting) {
        // An offset of 20, say, is kept here, the label sits at 0 while resting, and 20 comes back
        // afterwards.
        ownPosition_ = rect_->anchoredPosition.x;
        rect_->anchoredPosition.x = 0;
    } else {
        rect_->anchoredPosition.x = ownPosition_;
    }
}
