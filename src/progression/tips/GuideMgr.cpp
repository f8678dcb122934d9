/*
 * Drives the first factory's tutorial from game messages. The stored step number decides
 * everything: handlers may advance it, then each runs CheckCurGuide, which passes steps the farm
 * already shows as done and asks the view to point at what remains. SetGuideID is the one place
 * that changes the number after loading, so the store and the GuideChange listeners stay in step
 * with it. Without a view, or with another factory shown, steps can still advance but nothing is
 * pointed at.
 */
#include "progression/tips/GuideMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "progression/tips/GuideViewPort.h"

namespace {

constexpr int kGuideFactoryID = 1;

int Step(GuideType step) { return static_cast<int>(step); }

}  // namespace

void GuideMgr::Init() {
    // The stored step is loaded before subscribing, so the first message is judged against it and
    // not against step 0.
    m_guideID = StoredValue::Count(SaveKey::kGuideId);
    InitMsg();
}

void GuideMgr::InitMsg() {
    subscriptions_.Add(SendType::ShowNewFloorView, this, &GuideMgr::ShowNewFloorView);
    subscriptions_.Add(SendType::NewAnimal, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::FactoryChangeComplete, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::AnimalMerge, this, &GuideMgr::AnimalMerge);
    // The steps after the gestures wait for coin to collect or a price within reach, and end
    // with an upgrade or a floor's start.
    subscriptions_.Add(SendType::FactoryCoinChange, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::FloorUnlock, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::FloorUpgrade, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::RefreshFloorView, this, &GuideMgr::CheckMgs);
    subscriptions_.Add(SendType::GoldChange, this, &GuideMgr::OnGoldChange);
}

void GuideMgr::ClearMsg() { subscriptions_.Clear(); }

// The field and the store are updated before the message goes out, so a listener that reads
// GuideID or Caption gets the new step.
void GuideMgr::SetGuideID(int value) {
    m_guideID = value;
    LocalSave::SetInt(SaveKey::kGuideId, value);
    Send::SendMsg(SendType::GuideChange);
}

void GuideMgr::Skip() {
    if (m_guideID != FINISHED) SetGuideID(FINISHED);
}

std::string GuideMgr::Caption() const {
    switch (static_cast<GuideType>(m_guideID)) {
        case GuideType::MoveAnimal: return "Drag the hen onto the floor";
        case GuideType::MergeAnimal: return "Drop a hen on a hen like it to merge them";
        case GuideType::Collect: return "Tap COLLECT to turn the eggs' coins into cash";
        case GuideType::Upgrade: return "Upgrade the floor: it earns more";
        case GuideType::UnlockFloor: return "Build the next floor";
        case GuideType::StaffFloor: return "Put a hen on the new floor";
        // Null and the finished value 7, which has no enumerator, both end here with an empty
        // caption.
        default: return {};
    }
}

void GuideMgr::ShowNewFloorView(const MsgArgs&) {
    // Only step 0 starts the tutorial; reopening the view later keeps the step and just points
    // again.
    if (m_guideID == Step(GuideType::Null)) SetGuideID(Step(GuideType::MoveAnimal));
    CheckCurGuide();
}

void GuideMgr::CheckMgs(const MsgArgs&) { CheckCurGuide(); }

void GuideMgr::AnimalMerge(const MsgArgs&) {
    // One message ends either gesture step: 1 becomes 2, and 2 becomes 3, which is GESTURES_DONE.
    // At other steps it only triggers a new check.
    if (m_guideID == Step(GuideType::MoveAnimal) || m_guideID == Step(GuideType::MergeAnimal))
        SetGuideID(m_guideID + 1);
    CheckCurGuide();
}

// Collecting is the only way cash comes in this early: the first gain ends the collect step.
void GuideMgr::OnGoldChange(const MsgArgs& objs) {
    // A change of zero or less, such as spending, leaves the collect step open.
    if (m_guideID == Step(GuideType::Collect) && objs.Get<double>(0) > 0) SetGuideID(m_guideID + 1);
    CheckCurGuide();
}

void GuideMgr::CheckCurGuide() {
    // This must come first: it can change m_guideID, and the branches below must point at the step
    // that is current afterwards.
    PassDoneSteps();
    if (m_guideID == Step(GuideType::MergeAnimal)) {
        CheckCanMove(true, true);
    } else if (m_guideID == Step(GuideType::MoveAnimal)) {
        CheckCanMove(false, true);
    } else if (m_guideID > Step(GuideType::MergeAnimal) && m_guideID < FINISHED) {
        PointAtStep();
    }
}

FactoryInfo* GuideMgr::GuideFactory() {
    return FactoryMgr::Exists() ? FactoryMgr::Instance().GetFacotryInfoFromID(kGuideFactoryID) : nullptr;
}

FloorInfo* GuideMgr::GuideFloor(int index) {
    FactoryInfo* factory = GuideFactory();
    return factory ? factory->GetFloorInfoFromID(index) : nullptr;
}

// Judges a step by the state of floors 1 and 2 rather than by past messages. If either floor can't
// be found the answer is false, so no step is passed on incomplete data.
bool GuideMgr::StepDone(GuideType step) const {
    const FloorInfo* first = GuideFloor(1);
    const FloorInfo* second = GuideFloor(2);
    if (!first || !second) return false;
    // Every state other than Lock counts as built, whereas PointAtStep waits for exactly Unlock
    // before pointing an animal at the floor.
    bool built = second->State != FloorState::Lock;
    switch (step) {
        case GuideType::Collect:
        // Both steps share one test, since a first floor above level 1 or a built second floor
        // shows the player is already past them.
        case GuideType::Upgrade: return first->Level() > 1 || built;
        case GuideType::UnlockFloor: return built;
        case GuideType::StaffFloor: return second->CardID() != 0;
        default: return false;
    }
}

void GuideMgr::PassDoneSteps() {
    // Works on a copy so that passing several steps saves and posts once. With step 3 stored,
    // floor 1 at level 2 and floor 2 locked, it goes 3, 4, 5 and calls SetGuideID(5). Steps below
    // GESTURES_DONE are left alone.
    int step = m_guideID;
    while (step >= GESTURES_DONE && step < FINISHED && StepDone(static_cast<GuideType>(step))) ++step;
    if (step != m_guideID) SetGuideID(step);
}

void GuideMgr::PointAtStep() {
    IGuideView* view = GuideViewPort::Get();
    if (!view || view->CurrentFactoryID() != kGuideFactoryID) return;
    const FloorInfo* first = GuideFloor(1);
    const FloorInfo* second = GuideFloor(2);
    if (!first || !second) return;
    auto step = static_cast<GuideType>(m_guideID);
    // GuideFactory() needs no null test here, because the floors checked above were obtained
    // through it.
    if (step == GuideType::Collect && GuideFactory()->Coin() > 0) view->OpenGuideTap(step, 0);
    if (step == GuideType::Upgrade && first->CanUpgrade()) view->OpenGuideTap(step, 1);
    if (step == GuideType::UnlockFloor && second->CanUnlock()) view->OpenGuideTap(step, 2);
    // CheckNewAnimal has to stay in this condition: it refreshes SpawnNestView, which is
    // dereferenced just below.
    if (step == GuideType::StaffFloor && second->State == FloorState::Unlock && CheckNewAnimal())
        view->OpenGuideWindow(SpawnNestView->index, 2, false);
}

bool GuideMgr::CheckNewAnimal() {
    IGuideView* view = GuideViewPort::Get();
    // This early return leaves SpawnNestView at its former value, so read it only after a true
    // result.
    if (!view || view->CurrentFactoryID() != kGuideFactoryID) return false;
    SpawnNestView = view->GetCanUseNest();
    return SpawnNestView && SpawnNestView->cardID != 0;
}

void GuideMgr::CheckCanMove(bool checkMerge, bool) {
    if (!CheckNewAnimal()) return;
    IGuideView* view = GuideViewPort::Get();
    for (const IGuideView::Floor& floor : view->GetFloorViews()) {
        // The first match in view order wins. With card 5 in the nest and floors holding 3, 0 and
        // 5, the hand goes to the second floor even when checkMerge is set.
        if (floor.cardID == 0 || (checkMerge && floor.cardID == SpawnNestView->cardID)) {
            view->OpenGuideWindow(SpawnNestView->index, floor.floorID, false);
            return;
        }
    }
}
