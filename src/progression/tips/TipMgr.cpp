/*
 * Starts, ticks and clears the gift and guide groups as a pair, and reports their combined screen
 * state, which TipNews uses to hold back. Init must come before the updates, since it fills the
 * groups' tip lists.
 */
#include "progression/tips/TipMgr.h"

#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "progression/tips/TipGift.h"
#include "progression/tips/TipGuide.h"

// Seconds between cash chests, gold chests and guide hints, in that order.
TipMgr::TipMgr()
    : tipGift(std::make_unique<TipGift>(120.0f, 180.0f)), tipGuide(std::make_unique<TipGuide>(120.0f)) {}

// Defined here because unique_ptr needs the complete group types, which the header only declares.
TipMgr::~TipMgr() = default;

void TipMgr::Init() {
    tipGift->Init();
    tipGuide->Init();
    InitMsg();
}

void TipMgr::InitMsg() {
    subscriptions_.Add(SendType::FloorUpgrade, this, &TipMgr::FloorUpgrade);
    subscriptions_.Add(SendType::ResearchRefresh, this, &TipMgr::UpgradeRefresh);
}

void TipMgr::ClearMsg() { subscriptions_.Clear(); }

void TipMgr::Clear() {
    tipGift->Clear();
    tipGuide->Clear();
    ClearMsg();
}

void TipMgr::Update() {
    // Without a clock service the groups' time stands still.
    if (const engine::FrameClock* clock = engine::Services::Get().clock) Update(clock->DeltaTime());
}

void TipMgr::Update(float deltaTime) {
    tipGift->m_Update(deltaTime);
    tipGuide->m_Update(deltaTime);
}

int TipMgr::MaxOnScreen() const { return tipGift->maxShowCount + tipGuide->maxShowCount; }

bool TipMgr::CanShowNews() const { return tipGift->curShowCount <= 0 && tipGuide->curShowCount <= 0; }

// Tips re-read their conditions on their own clock; these only keep the subscriptions.
void TipMgr::FloorUpgrade(const MsgArgs&) {}

void TipMgr::UpgradeRefresh(const MsgArgs&) {}
