/*
 * Answers console queries about what the factory scene is showing, read from the live view objects
 * and not from the economy data. ViewQuery picks the reading by name and passes floor queries on
 * to FloorReading. An unknown name or floor gives nullopt, which the console treats as no such
 * query.
 */
#include "app/ViewCommands.h"

#include <optional>
#include <string>

#include "app/Console.h"
#include "app/ConsoleFormat.h"
#include "app/GameHost.h"
#include "economy/FactoryMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Text.h"
#include "view/FactoryUI.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorUI.h"
#include "view/FloorView.h"

namespace {

using Answer = std::optional<std::string>;

// Null when there is no view manager, so callers must test the result.
FactoryView* Current() { return FactoryViewMgr::Exists() ? FactoryViewMgr::Instance().CurrentView() : nullptr; }

bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

std::string TextOf(const engine::Text* text) { return text ? text->text : std::string(); }

// view.floor.ID.level|cost|stars: what the floor's panel shows.
Answer FloorReading(const std::string& rest) {
    // For "3.level" the id is 3 and the field is "level". Without a dot the whole text is parsed
    // as the id, and the npos test below then rejects it.
    auto dot = rest.find('.');
    auto id = ConsoleFormat::ParseInt(std::string_view(rest).substr(0, dot));
    FactoryView* view = Current();
    FloorView* floor = id && view && dot != std::string::npos ? view->GetFloorViewWithID(*id) : nullptr;
    if (!floor) return std::nullopt;
    const FloorUI& ui = *floor->floorUI;
    std::string field = rest.substr(dot + 1);
    if (field == "level") return TextOf(ui.txtLevel);
    if (field == "cost") return TextOf(ui.txtCost);
    if (field == "stars") {
        int lit = 0;
        // Counts each star's own switch, so stars lit inside a hidden panel still count.
        for (const engine::GameObject* star : ui.starList) lit += star->ActiveSelf() ? 1 : 0;
        return std::to_string(lit);
    }
    return std::nullopt;
}

// The text of whichever unlock control shows: the cost, the start price or the countdown.
std::string UnlockText(const FactoryUI& ui) {
    // The order decides when several are active: a hidden item beats everything, then the lock's
    // cost, then the countdown, and the start price is what remains.
    if (!Shown(ui.ItemGO)) return "(hidden)";
    if (Shown(ui.Lock)) return TextOf(ui.txtCost);
    if (Shown(ui.BuildingPermitPending)) return TextOf(ui.txtTime);
    return TextOf(ui.txtBuildingCost);
}

Answer ViewQuery(const std::string& rest) {
    // Drops the six characters of "floor.", leaving "ID.field".
    if (rest.starts_with("floor.")) return FloorReading(rest.substr(6));
    FactoryView* view = Current();
    if (rest == "factory.unlocktext") return view ? std::optional(UnlockText(*view->FactoryUI)) : std::nullopt;
    // Without a view this answers 0, whereas the unlock text above answers as an unknown query.
    if (rest == "goods") return std::to_string(view ? view->finishList.size() : 0);
    if (rest == "slide") return std::string(FactoryViewMgr::Instance().InChange() ? "true" : "false");
    if (rest == "portal") {
        engine::GameObject* portal = FactoryViewMgr::Instance().Portal("Portal_100");
        // A portal that is not found reads as "false", the same as a hidden one.
        return std::string(Shown(portal) ? "true" : "false");
    }
    return std::nullopt;
}

}  // namespace

void ViewCommands::Register(Console& console, GameHost&) {
    console.AddQuery("view", ".floor.ID.level|cost|stars, .factory.unlocktext, .goods, .slide, .portal",
                     "what the factory scene shows", ViewQuery);
}
