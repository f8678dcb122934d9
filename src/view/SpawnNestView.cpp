/*
 * Draws one nest from its SpawnNestInfo: card 0 shows the egg, another card shows a pooled animal.
 * Refresh compares the model data with what is on show and changes what differs, so it can be
 * called repeatedly. ChangeNewAnimal writes the card first and then rebuilds through Reset and
 * Refresh. The animalTr and shownCard_ pair records the model in hand and the card it was made
 * for.
 */
#include "view/SpawnNestView.h"

#include <string>

#include "economy/SpawnNestInfo.h"
#include "frame/present/ObjectPool.h"
#include "frame/core/Send.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Image.h"
#include "view/CameraViewMgr.h"
#include "view/ViewFind.h"

SpawnNestView::SpawnNestView(SpawnCenterView* center, engine::GameObject* nest)
    : centerView(center), ItemGo(nest), Trans(nest) {
    eggTr = ViewFind::Child(nest, "egg01");
    animEgg = eggTr ? eggTr->GetComponent<engine::Animator>() : nullptr;
    if (eggTr) defaultEggScale = eggTr->LocalScale();
    animalPoint = ViewFind::Child(nest, "AnimalPoint");
    collectUI = ViewFind::Child(nest, "collectLineUI");
    imgFill = ViewFind::Get<engine::Image>(nest, "collectLineUI/Canvas/fillBg/fill");
}

void SpawnNestView::SetData(SpawnNestInfo* nestInfo) {
    info = nestInfo;
    Refresh(false);
    ViewFind::SetActive(ItemGo, true);
}

void SpawnNestView::ClearData() {
    // The model goes back to the pool before the nest is unbound, since Refresh does nothing once
    // info is null.
    RecycleAnimal();
    info = nullptr;
    ViewFind::SetActive(ItemGo, false);
}

void SpawnNestView::Refresh(bool isResetRefresh) {
    if (!info) return;
    int card = info->CardID();
    // The hatch bar needs an empty nest that is also the current one; the egg below needs just the
    // empty nest.
    ViewFind::SetActive(collectUI, card == 0 && info->IsCurNest());
    ViewFind::SetActive(eggTr, card == 0);
    float now = info->GetProgress();
    // The egg's animation is triggered on a change of progress, not on each refresh.
    if (now != progress) {
        progress = now;
        if (animEgg) animEgg->SetTrigger("Collect");
        if (imgFill) imgFill->fillAmount = now;
    }
    // The card may also change from the model side (the console's direct merge).
    if (animalTr && shownCard_ != card) RecycleAnimal();
    // Also rebuilds after the recycle above: a change from card 3 to 4 drops the old model there
    // and makes "Chicken_4" here. A reset refresh leaves out the merge effect.
    if (card != 0 && !animalTr) CreateAnimal(card, !isResetRefresh);
}

void SpawnNestView::CreateAnimal(int card, bool playFx) {
    animalTr = ObjectPool::Instance().Get("Modles", std::string(kModelKind) + "_" + std::to_string(card),
                                          animalPoint);
    // With no model from the pool, animalTr stays null and the next Refresh tries again.
    if (!animalTr) return;
    shownCard_ = card;
    // A pooled model may still carry the offset and turn of its last use.
    animalTr->SetLocalPosition({0, 0, 0});
    animalTr->SetLocalEulerAngles({0, 0, 0});
    if (playFx) CameraViewMgr::Instance().PlayFx("Fx_merge", animalPoint, kFxTime, {0, 1, 0});
    Send::SendMsg(SendType::NewAnimal);
}

void SpawnNestView::RecycleAnimal() {
    if (animalTr) ObjectPool::Instance().Recycle(animalTr);
    animalTr = nullptr;
    shownCard_ = 0;
}

engine::GameObject* SpawnNestView::SelectAnimal(int& cardID) const {
    cardID = info ? info->CardID() : 0;
    return animalTr;
}

// Without clear, a carried animal snaps back to its nest; with clear, the model is dropped and
// rebuilt from the nest's present card.
void SpawnNestView::Reset(bool clear) {
    if (!animalTr) return;
    if (!clear) {
        animalTr->SetLocalPosition({0, 0, 0});
        return;
    }
    RecycleAnimal();
    Refresh(true);
}

void SpawnNestView::ChangeNewAnimal(int cardID, bool playFx) {
    if (!info || cardID == info->CardID()) return;
    // Must come before Reset, whose Refresh reads the card back from info. Going from 3 to 0,
    // Reset recycles the animal and Refresh shows the egg.
    info->SetCardID(cardID);
    Reset(true);
    // An emptied nest had no model to rebuild; a filled one was rebuilt by Reset.
    if (!animalTr && cardID != 0) Refresh(true);
    // Played here because the rebuilds above pass true to Refresh and stay silent, so the effect
    // is not doubled.
    if (playFx) CameraViewMgr::Instance().PlayFx("Fx_merge", animalPoint, kFxTime, {0, 1, 0});
}
