#include "app/console/DragCommands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/SpawnNestInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/RectTransform.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/WindowMgr.h"
#include "view/AnimalMergeInput.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorView.h"
#include "view/SpawnCenterView.h"
#include "view/SpawnNestView.h"

namespace {

using Args = Console::Args;

constexpr int kMoveSteps = 4;  // pointer moves between press and release, one frame each

// Where a finger would touch a slot: the middle of the collider it is picked by.
std::optional<engine::Vec3> SlotWorldPoint(const std::string& kind, int n) {
    FactoryView* view = FactoryViewMgr::Exists() ? FactoryViewMgr::Instance().CurrentView() : nullptr;
    if (!view) return std::nullopt;
    engine::GameObject* target = nullptr;
    if (kind == "floor") {
        if (FloorView* floor = view->GetFloorViewWithID(n)) target = floor->animalPoint;
    } else if (kind == "room") {
        // The middle of the floor's room, away from its animal: where the light shows.
        FloorView* floor = view->GetFloorViewWithID(n);
        if (floor && floor->dropGlow && floor->ItemGO->ActiveInHierarchy())
            return floor->dropGlow->Position();
    } else if (kind == "nest") {
        const auto& nests = view->SpawnCenterView->viewList;
        if (n >= 0 && n < static_cast<int>(nests.size()) && nests[n]->info) target = nests[n]->ItemGo;
    }
    if (!target || !target->ActiveInHierarchy()) return std::nullopt;
    const engine::Collider* collider = target->GetComponent<engine::Collider>();
    return target->TransformPoint(collider ? collider->center : engine::Vec3{});
}

// "floor:ID", "room:ID", "nest:INDEX" (of the current factory, through the world camera) or "x,y" pixels.
std::optional<engine::Vec2> ScreenPoint(const std::string& text) {
    if (auto comma = text.find(','); comma != std::string::npos) {
        auto x = ConsoleFormat::ParseNumber(text.substr(0, comma));
        auto y = ConsoleFormat::ParseNumber(text.substr(comma + 1));
        if (!x || !y) return std::nullopt;
        return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
    }
    auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto n = ConsoleFormat::ParseInt(std::string_view(text).substr(colon + 1));
    const engine::Camera* camera = CameraViewMgr::Exists() ? CameraViewMgr::Instance().Camera() : nullptr;
    auto world = n ? SlotWorldPoint(text.substr(0, colon), *n) : std::nullopt;
    if (!world || !camera) return std::nullopt;
    engine::Vec3 screen = camera->WorldToScreenPoint(*world);
    return engine::Vec2{screen.x, screen.y};
}

// Where a finger goes for a place of `drag` or a control's path (its centre); for drivers
// outside the console, such as the browser test.
std::optional<std::string> Point(GameHost& host, const std::string& place) {
    std::optional<engine::Vec2> at = ScreenPoint(place);
    if (!at) {
        engine::GameObject* control = UiControlPath::Resolve(place);
        const auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        const engine::Device& d = host.Platform().device;
        at = rect->ScreenRect({static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())})
                 .Center();
    }
    return ConsoleFormat::Number(at->x) + "," + ConsoleFormat::Number(at->y);
}

// Where a finger held down by "hold" waits to be lifted.
std::optional<engine::Vec2> held;

void Lift(engine::HeadlessPlatform& platform) {
    if (!held) return;
    platform.pointer.Release(*held);
    platform.Step();
    held.reset();
}

// Every animal card of the current factory, floors first: what a drag may change.
std::vector<int> Cards() {
    std::vector<int> cards;
    const FactoryInfo* factory = FactoryMgr::Exists() ? FactoryMgr::Instance().GetCurrentFactory() : nullptr;
    if (!factory) return cards;
    for (const auto& [id, floor] : factory->FloorDic()) cards.push_back(floor->CardID());
    for (const auto& nest : factory->SpawnNestList()) cards.push_back(nest->CardID());
    return cards;
}

// Why a finger cannot reach a floor yet: not built, or still popping up.
std::optional<std::string> FloorNotReady(const std::string& place) {
    if (!place.starts_with("floor:")) return std::nullopt;
    auto id = ConsoleFormat::ParseInt(std::string_view(place).substr(6));
    const FactoryInfo* factory = FactoryMgr::Exists() ? FactoryMgr::Instance().GetCurrentFactory() : nullptr;
    const FloorInfo* info = id && factory ? factory->GetFloorInfoFromID(*id) : nullptr;
    if (!info) return std::nullopt;
    if (info->State != FloorState::Unlock) return "floor " + std::to_string(*id) + " is not built";
    FactoryView* view = FactoryViewMgr::Exists() ? FactoryViewMgr::Instance().CurrentView() : nullptr;
    FloorView* floor = view ? view->GetFloorViewWithID(*id) : nullptr;
    if (!floor || !floor->animalPoint || !floor->animalPoint->ActiveInHierarchy())
        return "floor " + std::to_string(*id) + " is still opening";
    return std::nullopt;
}

// The window over the factory that takes every press (the camera lets no drag through while a
// window other than the main screen's is open), or nothing.
std::optional<std::string> Covering() {
    const WindowMgr& windows = WindowMgr::Instance();
    const auto& open = windows.OpenList();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (std::find(windows.baseWindowList.begin(), windows.baseWindowList.end(), *it) ==
            windows.baseWindowList.end())
            return "covered by " + *it;
    return std::nullopt;
}

bool Carrying() {
    const AnimalMergeInput* input =
        CameraViewMgr::Exists() ? CameraViewMgr::Instance().MergeInput() : nullptr;
    return input && input->IsCarrying();
}

float CameraTarget() { return CameraViewMgr::Exists() ? CameraViewMgr::Instance().targetPos.z : 0; }

// What became of a drag that picked up an animal (or none) once the finger is lifted.
std::string Outcome(const std::string& from, bool picked, const std::vector<int>& before,
                    float cameraBefore) {
    if (picked)
        return Cards() != before            ? "ok"
               : from.starts_with("floor:") ? "the animal went back to its floor"
                                            : "the animal went back to its nest";
    if (!from.starts_with("floor:") && !from.starts_with("nest:") && CameraTarget() != cameraBefore)
        return "ok";
    return "nothing to pick up at " + from;
}

// Press, a few moves and the release, each reaching the game in a frame of its own; with
// "hold" the finger stays down at TO until the next drag lifts it there. The answer is what
// came of it: "ok" only when an animal moved, merged or swapped, or the factory scrolled.
std::string Drag(GameHost& host, const Args& args) {
    bool hold = args.size() == 3 && args[2] == "hold";
    if (args.size() != 2 && !hold)
        return "error: usage: drag floor:ID|room:ID|nest:INDEX|X,Y floor:ID|room:ID|nest:INDEX|X,Y [hold]";
    engine::HeadlessPlatform& platform = host.Platform();
    Lift(platform);
    for (const std::string& place : {args[0], args[1]})
        if (auto refusal = FloorNotReady(place)) return *refusal;
    auto from = ScreenPoint(args[0]);
    auto to = ScreenPoint(args[1]);
    if (!from) return "error: no such place: " + args[0];
    if (!to) return "error: no such place: " + args[1];
    if (auto covered = Covering()) return "cannot drag: " + *covered;
    std::vector<int> before = Cards();
    float cameraBefore = CameraTarget();
    platform.pointer.Press(*from);
    platform.Step();
    bool picked = Carrying();
    for (int i = 1; i <= kMoveSteps; ++i) {
        platform.pointer.Move(*from + (*to - *from) * (static_cast<float>(i) / kMoveSteps));
        platform.Step();
    }
    held = to;
    if (hold) return picked || CameraTarget() != cameraBefore ? "ok" : "nothing to pick up at " + args[0];
    Lift(platform);
    return Outcome(args[0], picked, before, cameraBefore);
}

}  // namespace

void DragCommands::Register(Console& console, GameHost& host) {
    console.AddCommand(
        "drag", "FROM TO [hold]",
        "drag with the finger from FROM to TO (floor:ID, room:ID the middle of a floor, nest:INDEX or X,Y "
        "pixels), as the merge does; "
        "hold keeps it down at TO until the next drag",
        [&host](const Args& a) { return Drag(host, a); });
    console.AddQuery("point", ".floor:ID|.room:ID|.nest:INDEX|.PATH",
                     "the screen point (x,y pixels, y up) a finger touches for a place or control",
                     [&host](const std::string& place) { return Point(host, place); });
}
