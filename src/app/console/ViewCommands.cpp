/*
 * Answers readings of the factory scene as text and turns tap arguments into presses on the
 * buttons that stand in the world. Register gives the console two tap routes, both ending in
 * TapWorld, and one query, ending in ViewQuery. Both paths begin at the view FactoryViewMgr holds
 * as current and find their widgets from there. A reading that cannot be given is nullopt, while a
 * tap that cannot land is answered with a sentence saying why.
 */
#include "app/console/ViewCommands.h"

#include <optional>
#include <string>
#include <variant>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "economy/FactoryMgr.h"
#include "frame/present/PriceButton.h"
#include "platform/core/ShownText.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Text.h"
#include "ui/windows/MsgTipWindow.h"
#include "view/AnimalMergeInput.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryCollectUI.h"
#include "view/FactoryUI.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorUI.h"
#include "view/FloorView.h"
#include "view/WorldPoint.h"

namespace {

using Answer = std::optional<std::string>;

FactoryView* Current() {
    // Null stands both for a manager that does not exist yet and for one without a view, so
    // callers need a single test.
    return FactoryViewMgr::Exists() ? FactoryViewMgr::Instance().CurrentView() : nullptr;
}

// A control counts as shown only when its parents are active too; a null object counts as hidden,
// which lets callers pass missing widgets.
bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

// A missing widget reads the same as a blank label: an empty string.
std::string TextOf(const engine::Text* text) {
    return text ? engine::ShownText::Of(text->text) : std::string();
}

// A button without a PriceButton gives no answer rather than "false", so "cannot pay" stays
// distinct from "has no price".
Answer CanPayOf(const engine::Component* button) {
    const PriceButton* price = PriceButton::Of(button ? button->gameObject() : nullptr);
    if (!price) return std::nullopt;
    return std::string(price->CanPay() ? "true" : "false");
}

// view.floor.ID.level|cost|stars|income: what the floor's panel shows.
Answer FloorReading(const std::string& rest) {
    // For `3.level` the dot is at 1, the id is 3 and the field is `level`.
    auto dot = rest.find('.');
    auto id = ConsoleFormat::ParseInt(std::string_view(rest).substr(0, dot));
    FactoryView* view = Current();
    // The dot has to be tested before the field is cut out: npos + 1 wraps to 0, which would take
    // the whole text as the field.
    FloorView* floor = id && view && dot != std::string::npos ? view->GetFloorViewWithID(*id) : nullptr;
    if (!floor) return std::nullopt;
    const FloorUI& ui = *floor->floorUI;
    std::string field = rest.substr(dot + 1);
    if (field == "level") return TextOf(ui.txtLevel);
    if (field == "cost") return TextOf(ui.txtCost);
    if (field == "income") return TextOf(ui.txtIncome);
    if (field == "lit") return ConsoleFormat::Bool(Shown(floor->dropGlow));
    if (field == "canpay") return CanPayOf(ui.btnUpgrade);
    if (field == "stars") {
        int lit = 0;
        // ActiveSelf reads the star's own switch, so lit stars are counted even while a parent
        // hides the panel.
        for (const engine::GameObject* star : ui.starList) lit += star->ActiveSelf() ? 1 : 0;
        return std::to_string(lit);
    }
    return std::nullopt;
}

// The text of whichever unlock control shows: the cost, the start price or the countdown.
std::string UnlockText(const FactoryUI& ui) {
    // The order decides the answer: a hidden panel wins over its contents, then the lock, then the
    // countdown, and the start price is what remains.
    if (!Shown(ui.ItemGO)) return "(hidden)";
    if (Shown(ui.Lock)) return TextOf(ui.txtCost);
    if (Shown(ui.BuildingPermitPending)) return TextOf(ui.txtTime);
    return TextOf(ui.txtBuildingCost);
}

engine::GameObject* Control(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

// The advert skip's label: empty while it offers its advert, the time it is back while it rests.
std::string SkipText(const FactoryUI& ui) {
    const engine::GameObject* button = Control(ui.btnAD);
    const engine::GameObject* label = button ? button->Find("Text") : nullptr;
    return TextOf(label ? label->GetComponent<engine::Text>() : nullptr);
}

// Readings that need a factory view give nullopt when none is current, whereas `goods` and
// `refused` fall back to 0.
Answer ViewQuery(const std::string& rest) {
    if (rest.starts_with("floor.")) return FloorReading(rest.substr(6));
    FactoryView* view = Current();
    if (rest == "factory.unlocktext")
        return view ? std::optional(UnlockText(*view->FactoryUI)) : std::nullopt;
    if (rest == "factory.canpay" && view) {
        // Three price buttons share this reading: the skip while a countdown shows, the unlock
        // while the lock shows, otherwise the building button.
        const FactoryUI& ui = *view->FactoryUI;
        if (Shown(ui.BuildingPermitPending)) return CanPayOf(ui.btnSkip);
        return CanPayOf(Shown(ui.Lock) ? ui.btnUnlock : ui.btnBuilding);
    }
    if (rest == "factory.skiptext") return view ? std::optional(SkipText(*view->FactoryUI)) : std::nullopt;
    if (rest == "factory.income")
        return view ? std::optional(TextOf(view->FactoryCollectUI->txtEarn)) : std::nullopt;
    if (rest == "goods") return std::to_string(view ? view->finishList.size() : 0);
    if (rest == "refused") {
        const AnimalMergeInput* input =
            CameraViewMgr::Exists() ? CameraViewMgr::Instance().MergeInput() : nullptr;
        return std::to_string(input ? input->refusedDrops : 0);
    }
    if (rest == "slide") return std::string(FactoryViewMgr::Instance().InChange() ? "true" : "false");
    if (rest == "portal") {
        engine::GameObject* portal = FactoryViewMgr::Instance().Portal("Portal_100");
        return std::string(Shown(portal) ? "true" : "false");
    }
    return std::nullopt;
}

// The in-world button a tap argument names, or an error line.
std::variant<engine::GameObject*, std::string> ResolveTap(const std::string& arg) {
    FactoryView* view = Current();
    if (!view) return std::string("error: no factory is shown");
    if (arg.starts_with("factory/")) {
        const FactoryUI& ui = *view->FactoryUI;
        std::string action = arg.substr(8);
        // One word covers two buttons, chosen by whether the lock shows. The pointer returned may
        // be null; TapWorld reports that as hidden.
        if (action == "unlock") return Control(Shown(ui.Lock) ? ui.btnUnlock : ui.btnBuilding);
        if (action == "skip-ad") return Control(ui.btnAD);
        if (action == "skip-diamond") return Control(ui.btnSkip);
        return std::string("error: usage: tap factory/unlock|skip-ad|skip-diamond");
    }
    auto slash = arg.find('/');
    // The id starts after the six characters of `floor:`. In `floor:12/upgrade` the slash is at 8,
    // so 8 - 6 = 2 characters are parsed. Without a slash the action stays empty and the usage
    // line is returned.
    auto id =
        ConsoleFormat::ParseInt(std::string_view(arg).substr(6, slash == std::string::npos ? 0 : slash - 6));
    std::string action = slash == std::string::npos ? "" : arg.substr(slash + 1);
    if (!id || (action != "upgrade" && action != "reset"))
        return std::string("error: usage: tap floor:ID/upgrade|reset");
    FloorView* floor = view->GetFloorViewWithID(*id);
    if (!floor) return "error: floor " + std::to_string(*id) + " is not shown";
    return Control(action == "upgrade" ? floor->floorUI->btnUpgrade : floor->floorUI->btnReset);
}

// The ray may hit a label or picture inside a button, so this climbs to the nearest object with a
// Button. No hit, or no such ancestor, gives null.
engine::GameObject* ReceiverOf(engine::GameObject* hit) {
    for (engine::GameObject* o = hit; o; o = o->Parent())
        if (o->GetComponent<engine::Button>()) return o;
    return nullptr;
}

// A finger on the button's centre, through the camera and the hit test; the tip it raises is the answer.
std::string TapWorld(GameHost& host, const std::string& arg) {
    auto resolved = ResolveTap(arg);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    engine::GameObject* control = std::get<engine::GameObject*>(resolved);
    if (!Shown(control)) return "cannot tap " + arg + ": it is hidden";
    auto at = WorldPoint::ScreenPointOf(control);
    if (!at) return "cannot tap " + arg + ": it is off screen";
    auto& platform = host.Platform();
    // The nearest button under the point must be this very control; otherwise the press would go
    // to another one or to none.
    if (ReceiverOf(platform.hitTester.Raycast(*at)) != control)
        return "cannot tap " + arg + ": something covers it";
    MsgTipWindow* tips = MsgTipWindow::Instance();
    // The count is compared, not the text, because the same tip raised twice leaves lastTip
    // looking unchanged.
    int before = tips ? tips->shownCount : 0;
    platform.pointer.Press(*at);
    platform.pointer.Release(*at);
    while (platform.pointer.HasPending()) platform.Step();
    // One more frame after the queue has drained, so that what the release set off can take effect
    // before the tip count is read.
    platform.Step();
    if (tips && tips->shownCount != before) return tips->lastTip;
    return "ok";
}

}  // namespace

void ViewCommands::Register(Console& console, GameHost& host) {
    // The handlers keep a reference to the host, so it must outlive their use by the console.
    console.AddTapRoute("floor:", [&host](const Console::Args& a) { return TapWorld(host, a.at(0)); });
    console.AddTapRoute("factory/", [&host](const Console::Args& a) { return TapWorld(host, a.at(0)); });
    console.AddQuery("view",
                     ".floor.ID.level|cost|stars|income|lit|canpay, .factory.unlocktext|income|canpay, "
                     ".goods, .slide, .portal, .refused",
                     "what the factory scene shows", ViewQuery);
}
