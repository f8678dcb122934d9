/*
 * Answers the tutorial's questions about the current factory view and opens its pointers. The
 * queries return nest indices and floor IDs, which come back through OpenGuideWindow and
 * OpenGuideTap and are resolved to objects again, then to screen points. The view is looked up
 * afresh in each call and nothing is kept, so a factory switch needs no reset here. A missing
 * view, object or camera gives an empty result, and the pointer that needs it is not opened.
 */
#include "view/SceneGuideView.h"

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/SpawnNestInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "view/CameraViewMgr.h"
#include "platform/uikit/Button.h"
#include "view/FactoryUI.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorUI.h"
#include "view/FloorView.h"
#include "view/SpawnCenterView.h"
#include "view/SpawnNestView.h"
#include "view/ViewWindows.h"
#include "view/WorldPoint.h"

namespace {

// Moves the origin to the middle of the screen: on a 1920 by 1080 screen, (960, 540) becomes (0,
// 0) and (0, 0) becomes (-960, -540).
engine::Vec3 FromCentre(engine::Vec2 screen) {
    engine::Vec2 size = engine::Camera::ScreenSize();
    return {screen.x - size.x * 0.5f, screen.y - size.y * 0.5f, 0};
}

// Where a finger touches the object: the middle of the collider the merge drag picks it by.
std::optional<engine::Vec3> ScreenFromCentre(const engine::GameObject* target) {
    if (!target || !target->ActiveInHierarchy()) return std::nullopt;
    const engine::Camera* camera = CameraViewMgr::Exists() ? CameraViewMgr::Instance().Camera() : nullptr;
    if (!camera) return std::nullopt;
    const auto* collider = target->GetComponent<engine::Collider>();
    // The collider's centre is in the object's local space, so it goes through TransformPoint
    // first; without a collider the object's own origin is used.
    engine::Vec3 screen =
        camera->WorldToScreenPoint(target->TransformPoint(collider ? collider->center : engine::Vec3{}));
    return FromCentre({screen.x, screen.y});
}

}  // namespace

FactoryView* SceneGuideView::Current() {
    return FactoryViewMgr::Exists() ? FactoryViewMgr::Instance().CurrentView() : nullptr;
}

// Gives 0 when there is no current view or it has no factory bound.
int SceneGuideView::CurrentFactoryID() const {
    FactoryView* view = Current();
    return view && view->FactoryInfo ? view->FactoryInfo->FactoryID : 0;
}

// GetCanUse returns a view, but the guide works with positions, so the list is searched for it.
// With no animal in the yard nest is null, matches no entry, and the result is empty. The index
// found is the one NestPoint takes.
std::optional<IGuideView::Nest> SceneGuideView::GetCanUseNest() const {
    FactoryView* view = Current();
    if (!view || !view->SpawnCenterView) return std::nullopt;
    const SpawnNestView* nest = view->SpawnCenterView->GetCanUse();
    const auto& list = view->SpawnCenterView->viewList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == nest) return Nest{static_cast<int>(i), nest->info ? nest->info->CardID() : 0};
    return std::nullopt;
}

std::vector<IGuideView::Floor> SceneGuideView::GetFloorViews() const {
    std::vector<Floor> floors;
    // The shown floors, by id: floors are built bottom up, so that is the order they came in.
    if (FactoryView* view = Current())
        for (const auto& [id, floor] : view->floorViewDic)
            if (floor && floor->FloorInfo) floors.push_back({id, floor->FloorInfo->CardID()});
    return floors;
}

std::optional<engine::Vec3> SceneGuideView::NestPoint(int nestIndex) const {
    FactoryView* view = Current();
    if (!view || !view->SpawnCenterView) return std::nullopt;
    const auto& list = view->SpawnCenterView->viewList;
    // The index is checked on both sides because it may come from an earlier query, and the list
    // belongs to whichever factory is current now.
    if (nestIndex < 0 || nestIndex >= static_cast<int>(list.size())) return std::nullopt;
    return ScreenFromCentre(list[nestIndex]->ItemGo);
}

std::optional<engine::Vec3> SceneGuideView::FloorPoint(int floorID) const {
    FactoryView* view = Current();
    const FloorView* floor = view ? view->GetFloorViewWithID(floorID) : nullptr;
    // Aims at the animal's place rather than its model, so a floor without an animal can still be
    // pointed at.
    return floor ? ScreenFromCentre(floor->animalPoint) : std::nullopt;
}

// Both ends are needed for a drag: if either has no screen point, the window is not opened.
void SceneGuideView::OpenGuideWindow(int nestIndex, int floorID, bool canClose) {
    auto start = NestPoint(nestIndex);
    auto target = FloorPoint(floorID);
    if (start && target) ViewWindows::ShowGuide(*start, *target, canClose);
}

// The world's buttons are found through the camera like a finger finds them; the collect
// button belongs to the main screen, which the guide window finds itself.
void SceneGuideView::OpenGuideTap(GuideType step, int floorID) {
    if (step == GuideType::Collect) {
        ViewWindows::ShowGuideTap(std::nullopt);
        return;
    }
    FactoryView* view = Current();
    if (!view) return;
    const engine::GameObject* button = nullptr;
    if (step == GuideType::Upgrade) {
        const FloorView* floor = view->GetFloorViewWithID(floorID);
        // The chain stops at the first missing link, leaving button null.
        button = floor && floor->floorUI && floor->floorUI->btnUpgrade
                     ? floor->floorUI->btnUpgrade->gameObject()
                     : nullptr;
    } else if (step == GuideType::UnlockFloor && view->FactoryUI) {
        const FactoryUI& ui = *view->FactoryUI;
        // While the lock object is showing, the unlock button is the one to tap; otherwise it is
        // the building button.
        const engine::Button* unlock =
            ui.Lock && ui.Lock->ActiveInHierarchy() ? ui.btnUnlock : ui.btnBuilding;
        button = unlock ? unlock->gameObject() : nullptr;
    }
    auto at = WorldPoint::ScreenPointOf(button);
    if (!at) return;
    // Converted to the same centred pixels that ShowGuide gets from NestPoint and FloorPoint.
    ViewWindows::ShowGuideTap(FromCentre(*at));
}
