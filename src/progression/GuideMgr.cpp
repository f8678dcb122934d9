/*
 * Moves the stored tutorial step forward on game messages and then checks whether the hand can be
 * shown. A new floor view starts step 1 and a merge message advances one step, while new animals
 * and factory changes only repeat the check. The view is fetched from GuideViewPort at each check,
 * so the steps still advance without one.
 */
#include "progression/GuideMgr.h"

#include "frame/LocalSave.h"
#include "frame/StoredValue.h"
#include "frame/Send.h"
#include "progression/GuideViewPort.h"

namespace {
constexpr int kGuideFactoryID = 1;
}

void GuideMgr::Init() {
    m_guideID = StoredValue::Count(GUIDE_ID);
    InitMsg();
}

void GuideMgr::InitMsg() {
    Send::RegisterMsg(SendType::ShowNewFloorView, this, &GuideMgr::ShowNewFloorView);
    Send::RegisterMsg(SendType::NewAnimal, this, &GuideMgr::CheckMgs);
    Send::RegisterMsg(SendType::FactoryChangeComplete, this, &GuideMgr::CheckMgs);
    Send::RegisterMsg(SendType::AnimalMerge, this, &GuideMgr::AnimalMerge);
}

void GuideMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::ShowNewFloorView, this, &GuideMgr::ShowNewFloorView);
    Send::UnregisterMsg(SendType::NewAnimal, this, &GuideMgr::CheckMgs);
    Send::UnregisterMsg(SendType::FactoryChangeComplete, this, &GuideMgr::CheckMgs);
    Send::UnregisterMsg(SendType::AnimalMerge, this, &GuideMgr::AnimalMerge);
}

void GuideMgr::SetGuideID(int value) {
    m_guideID = value;
    LocalSave::SetInt(GUIDE_ID, value);
    Send::SendMsg(SendType::GuideChange);
}

void GuideMgr::ShowNewFloorView(const MsgArgs&) {
    // Starts from step 0 alone, so a step in progress or the finished value 3 is not reset.
    if (m_guideID != static_cast<int>(GuideType::Null)) return;
    SetGuideID(static_cast<int>(GuideType::MoveAnimal));
    CheckCurGuide();
}

void GuideMgr::CheckMgs(const MsgArgs&) { CheckCurGuide(); }

void GuideMgr::AnimalMerge(const MsgArgs&) {
    if (m_guideID != static_cast<int>(GuideType::MoveAnimal) &&
        m_guideID != static_cast<int>(GuideType::MergeAnimal))
        return;
    // Goes from 1 to 2, then from 2 to 3, which is FINISHED; the test above ignores merges from
    // then on. The step is set before the check because GuideChange closes the guide window, and
    // the check may open the next one.
    SetGuideID(m_guideID + 1);
    CheckCurGuide();
}

void GuideMgr::CheckCurGuide() {
    if (m_guideID == static_cast<int>(GuideType::MergeAnimal)) {
        CheckCanMove(true, true);
    } else if (m_guideID == static_cast<int>(GuideType::MoveAnimal)) {
        CheckCanMove(false, true);
    }
}

bool GuideMgr::CheckNewAnimal() {
    IGuideView* view = GuideViewPort::Get();
    if (!view || view->CurrentFactoryID() != kGuideFactoryID) return false;
    SpawnNestView = view->GetCanUseNest();
    return SpawnNestView && SpawnNestView->cardID != 0;
}

void GuideMgr::CheckCanMove(bool checkMerge, bool) {
    // Past this test SpawnNestView holds a nest with a card, which the loop below relies on.
    if (!CheckNewAnimal()) return;
    IGuideView* view = GuideViewPort::Get();
    for (const IGuideView::Floor& floor : view->GetFloorViews()) {
        if (floor.cardID == 0 || (checkMerge && floor.cardID == SpawnNestView->cardID)) {
            view->OpenGuideWindow(SpawnNestView->index, floor.floorID, false);
            return;
        }
    }
}
