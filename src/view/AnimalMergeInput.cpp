/*
 * Turns pointer presses, moves and releases into merge requests between floors and nests. A press
 * casts a ray and stores the source view, its card and the carried animal; each later update moves
 * the animal and lights the floor it could drop on. A release finds the target and passes both
 * cards to AnimalMergeMgr, whose callbacks change the views. Nearly every way out of a drag goes
 * through Reset, which puts the animal back and clears the shared drag state.
 */
#include "view/AnimalMergeInput.h"

#include <cmath>
#include <vector>

#include "economy/AnimalMergeMgr.h"
#include "economy/FloorInfo.h"
#include "economy/SpawnNestInfo.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Services.h"
#include "platform/input/IPointerInput.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/tween/TweenRunner.h"
#include "frame/present/SoundMgr.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorView.h"
#include "view/SpawnNestView.h"
#include "view/ViewFx.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

engine::Vec3 PointerScreen(float depth) {
    const engine::IPointerInput* input = engine::Services::Get().input;
    engine::Vec2 p = input ? input->Position() : engine::Vec2{};
    return {p.x, p.y, depth};
}

// The floor view that owns the hit collider: the collider sits on the floor or below it.
FloorView* FloorOf(const engine::GameObject* hit) {
    FactoryView* view = FactoryViewMgr::Instance().CurrentView();
    for (const engine::GameObject* o = hit; view && o; o = o->Parent())
        if (FloorView* floor = view->GetFloorView(o)) return floor;
    // With no current view or no owning ancestor the result is null, which DropOnFloor treats as a
    // drop without a merge.
    return nullptr;
}

SpawnNestView* NestOf(const engine::GameObject* hit) {
    return FactoryViewMgr::Instance().GetSpawnNestView(hit);
}

// A carried animal is drawn over the floors' panels, and back among them once it is let go.
void Raise(const engine::GameObject* animal, bool raised) {
    std::vector<engine::SpriteRenderer*> sprites;
    animal->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
    for (engine::SpriteRenderer* s : sprites) s->sortingLayer = raised ? 1 : 0;
}

}  // namespace

AnimalMergeInput::AnimalMergeInput()
    : layerMask(engine::LayerMask::GetMask({"Ray"})), dropMask_(engine::LayerMask::GetMask({"Drop"})) {}

void AnimalMergeInput::Init(engine::Camera* camera) { m_camera = camera; }

void AnimalMergeInput::OnUpdate() {
    const engine::IPointerInput* input = engine::Services::Get().input;
    if (!input) return;
    if (input->GetPointerDown()) CheckRay(true);
    if (curAnimal) {
        MoveAnimal();
        Hover();
    }
    // The nest tag lets a release through even with nothing in hand, so a press on a nest that
    // gave no animal still ends in Reset.
    if (input->GetPointerUp() && (curAnimal || lastClickTag == SpawnCenter_Tag)) CheckRay(false);
}

bool AnimalMergeInput::Cast(engine::RaycastHit& hit, int mask) const {
    const engine::Camera* camera = m_camera.get();
    if (!camera) return false;
    // Two points under the same pixel at different depths give the ray's direction. kFarDepth only
    // serves that; the reach is kRayLength. The zero-length check comes before the division that
    // normalizes dir.
    engine::Vec3 nearPoint = camera->ScreenToWorldPoint(PointerScreen(0));
    engine::Vec3 farPoint = camera->ScreenToWorldPoint(PointerScreen(kFarDepth));
    engine::Vec3 dir = farPoint - nearPoint;
    float length = dir.Length();
    if (length <= 0) return false;
    return engine::Physics::Raycast(engine::Ray{nearPoint, dir * (1 / length)}, kRayLength, mask, hit);
}

FloorView* AnimalMergeInput::FloorUnder(const engine::RaycastHit& rayHit) const {
    // A hit from the first cast decides alone: an animal gives its floor, and anything else blocks
    // the drop. Only when that cast found nothing does a second one look for the wider drop areas.
    if (rayHit.gameObject)
        return rayHit.gameObject->Tag() == Animal_Tag ? FloorOf(rayHit.gameObject) : nullptr;
    engine::RaycastHit drop;
    if (!Cast(drop, dropMask_) || !drop.gameObject || drop.gameObject->Tag() != FloorDrop_Tag) return nullptr;
    return FloorOf(drop.gameObject);
}

void AnimalMergeInput::Hover() {
    engine::RaycastHit hit;
    Cast(hit, layerMask);
    FloorView* floor = FloorUnder(hit);
    // The source floor stays unlit because dropping there does not merge.
    Highlight(floor == downFloor ? nullptr : floor);
}

void AnimalMergeInput::Highlight(FloorView* floor) {
    // Hover calls this on every update of a drag, so an unchanged floor returns early. The old
    // floor is unlit before the new one is stored, which keeps at most one lit through lit_.
    if (floor == lit_) return;
    if (lit_) lit_->SetDropHighlight(false);
    lit_ = floor;
    if (lit_) lit_->SetDropHighlight(true);
}

void AnimalMergeInput::CheckRay(bool mouseDown) {
    engine::RaycastHit hit;
    Cast(hit, layerMask);
    if (mouseDown) {
        Press(hit);
    } else {
        Release(hit);
    }
}

void AnimalMergeInput::Press(const engine::RaycastHit& hit) {
    // A press that carried nothing before leaves no stale slot behind for this one.
    if (!curAnimal) Reset();
    if (!hit.gameObject) return;
    const std::string& tag = hit.gameObject->Tag();
    if (tag == Animal_Tag) {
        downFloor = FloorOf(hit.gameObject);
        // This call also fills downCardID, which stays 0 when nothing was picked; the drop methods
        // refuse to merge a 0.
        if (downFloor) curAnimal = downFloor->SelectAnimal(downCardID);
        SelectAnimal();
        lastClickTag = tag;
    } else if (tag == SpawnCenter_Tag) {
        if (SpawnNestView* nest = NestOf(hit.gameObject)) {
            downNestView = nest;
            curAnimal = nest->SelectAnimal(downCardID);
            SelectAnimal();
        }
        lastClickTag = tag;
    }
}

void AnimalMergeInput::Release(const engine::RaycastHit& hit) {
    const std::string tag = hit.gameObject ? hit.gameObject->Tag() : std::string();
    if (tag == Animal_Tag) {
        DropOnFloor(FloorOf(hit.gameObject));
        lastClickTag = tag;
    } else if (tag == SpawnCenter_Tag) {
        DropOnNest(NestOf(hit.gameObject));
        lastClickTag = tag;
    } else if (FloorView* floor = curAnimal ? FloorUnder(hit) : nullptr) {
        DropOnFloor(floor);
    } else {
        // Without a carried animal there is nothing to refuse, so a plain release only clears the
        // state.
        if (curAnimal) RefuseDrop();
        Reset();
    }
}

// Needs a carried animal, since the effect plays at its position; Release checks that first. It
// moves nothing itself: flyHome_ makes the Reset that follows do so.
void AnimalMergeInput::RefuseDrop() {
    ViewFx::Play("Fx_no", nullptr, kNoCueTime, curAnimal->Position());
    SoundMgr::Instance().PlaySound("no");
    flyHome_ = true;
    ++refusedDrops;
}

void AnimalMergeInput::DropOnFloor(FloorView* target) {
    upFloor = target;
    // Letting go over the source floor, over no floor or without a card skips the merge, and Reset
    // alone returns the animal.
    if (target && target != downFloor && downCardID != 0 && target->FloorInfo)
        Merge(target->FloorInfo->CardID(), target, nullptr);
    Reset();
}

void AnimalMergeInput::DropOnNest(SpawnNestView* target) {
    // A nest collider without a nest view still ends the drag: the animal goes home.
    upNestView = target;
    // A missing nest or missing info counts as card 0, and a nest with card 0 takes no merge.
    int targetCard = target && target->info ? target->info->CardID() : 0;
    if (target && target != downNestView && downCardID != 0 && targetCard != 0)
        Merge(targetCard, nullptr, target);
    Reset();
}

void AnimalMergeInput::Merge(int targetCard, FloorView* floor, SpawnNestView* nest) {
    // The callbacks capture the views by value because Reset clears the members as soon as the
    // drop ends. Each callback sets changed_, which that Reset reads to decide whether the source
    // floor needs its old card back.
    FloorView* sourceFloor = downFloor;
    SpawnNestView* sourceNest = downNestView;
    auto source = [this, sourceFloor, sourceNest](int card, bool playFx) {
        changed_ = true;
        if (sourceFloor) sourceFloor->ChangeNewAnimal(card, playFx);
        else if (sourceNest) sourceNest->ChangeNewAnimal(card, playFx);
    };
    auto target = [this, floor, nest](int card, bool playFx) {
        changed_ = true;
        if (floor) floor->ChangeNewAnimal(card, playFx);
        else if (nest) nest->ChangeNewAnimal(card, playFx);
    };
    AnimalMergeMgr::Instance().MergeAnimal(downCardID, targetCard, source, target);
}

void AnimalMergeInput::SelectAnimal() {
    if (!curAnimal) return;
    // Picked up again on its way home: the finger has it now.
    if (engine::TweenRunner* tweens = engine::Services::Get().tweens) tweens->KillTweensOf(curAnimal);
    Raise(curAnimal, true);
    firstInputPos = PointerScreen(0);
    // The height at pickup is the reference from which MoveAnimal measures its depth shift.
    animalPosY = curAnimal->Position().y;
}

void AnimalMergeInput::MoveAnimal() {
    const engine::Camera* camera = m_camera.get();
    if (!camera || !curAnimal) return;
    engine::Vec3 p = camera->ScreenToWorldPoint(PointerScreen(0));
    // Shifts the animal along the view direction in proportion to its height above the pickup
    // point. With a pitch of 60 degrees and a rise of 2, t is 2 * 0.5 / 0.5 = 2. In an
    // orthographic view this changes the depth but not the place on screen, so the animal stays
    // under the pointer.
    float t = (p.y - animalPosY) * offsetCameraDir / std::cos(camera->PitchDegrees() * kDegToRad);
    curAnimal->SetPosition(p + camera->Forward() * t);
}

void AnimalMergeInput::Reset() {
    Highlight(nullptr);
    if (curAnimal) {
        Raise(curAnimal, false);
        engine::TweenRunner* tweens = engine::Services::Get().tweens;
        // Only a refused drop glides home, and without a tween runner even that one snaps. The
        // parent's origin is the animal's resting place.
        if (flyHome_ && tweens) tweens->DoLocalMove(curAnimal, {0, 0, 0}, kFlyHomeTime);
        else curAnimal->SetLocalPosition({0, 0, 0});
        curAnimal = nullptr;
    }
    flyHome_ = false;
    // Must run before downFloor and downCardID are cleared. After a merge callback the floor
    // already shows its new card, so the old one is not restored.
    if (downFloor && !changed_) downFloor->ResetCard(downCardID);
    downFloor = upFloor = nullptr;
    downNestView = upNestView = nullptr;
    downCardID = 0;
    changed_ = false;
}
