/*
 * Plays the player's finger for the console and reads what the screen shows. A tap by path finds
 * the control, lets its window come to rest, makes sure by hit test that a finger on its centre
 * would reach it, and presses that point; a tap by point ends in the same press. A scroll is a
 * series of strokes through the same pointer. These actions step the platform's frames themselves,
 * so the game moves on while the command runs, whereas the readings step none. Offline and Fly end
 * in TapPath and are bound by its checks.
 */
#include "app/console/UiConsole.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/console/Console.h"
#include "app/console/ConsoleFormat.h"
#include "app/host/GameHost.h"
#include "frame/present/PriceButton.h"
#include "platform/core/ShownText.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/ScrollRect.h"
#include "platform/uikit/Text.h"
#include "ui/framework/BaseWindow.h"
#include "ui/windows/FlyRewardWindow.h"
#include "ui/hud/MainWindow.h"
#include "ui/windows/MsgTipWindow.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/WindowMgr.h"

namespace {

using Args = Console::Args;

// Frames a tap waits at most for its window's opening animation (two seconds at 60 fps).
constexpr int kMaxOpenWait = 120;
// A scroll is made of finger strokes over at most this share of the scroll area's height.
constexpr float kStrokeShare = 0.6f;
// Caps the moves of one stroke, which then takes at most 22 frames: one for the press, eight
// moves, twelve at rest and one for the lift.
constexpr int kMaxStrokeMoves = 8;
// Frames the finger rests before it lifts, so the list does not glide on.
constexpr int kRestFrames = 12;
// A little more than an opening animation takes.
constexpr double kSettleSeconds = 0.2;

// Paths may hold blanks ("Root/BG/Text (1)"): the arguments are one path.
std::string Joined(const Args& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "" : " ") + a;
    return out;
}

// The hit test often lands on a label or picture inside a button, so this climbs from the hit
// object, itself included, to the nearest one that takes presses. A null hit gives null, which
// Refusal relies on.
engine::GameObject* ReceiverOf(engine::GameObject* hit) {
    for (engine::GameObject* o = hit; o; o = o->Parent())
        if (o->GetComponent<engine::Button>() || o->GetComponent<engine::EventTrigger>()) return o;
    return nullptr;
}

// "640,360" becomes the point (640, 360). Without a comma, or with a part that is no number, there
// is no point and Tap goes on to read the text as a path.
std::optional<engine::Vec2> ParsePoint(const std::string& arg) {
    std::size_t comma = arg.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto x = ConsoleFormat::ParseNumber(arg.substr(0, comma));
    auto y = ConsoleFormat::ParseNumber(arg.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

// Moving has to stand first in the condition, because it is what steps the frame. With the tweener
// first, an active animation would cut the test short and the loop would run out without a frame
// passing. At least one frame goes by in any case, and after 120 the wait ends without a report,
// so callers check the control's state themselves.
void UiConsole::WaitUntilSettled(const BaseWindow& window, const engine::GameObject& control) {
    for (int frames = 0; frames < kMaxOpenWait; ++frames)
        if (!Moving(control) && !window.tweener.IsActive()) break;
}

// Steps one frame and compares the control's place on screen before and after it. A control
// without a rectangle counts as still, but the frame is stepped all the same.
bool UiConsole::Moving(const engine::GameObject& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    engine::Rect before = rect ? rect->ScreenRect(Screen()) : engine::Rect{};
    host_.Platform().Step();
    return rect && !(rect->ScreenRect(Screen()) == before);
}

// Read from the device on every call, so a size that changes between frames is taken into account.
engine::Vec2 UiConsole::Screen() const {
    const engine::Device& d = host_.Platform().device;
    return {static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())};
}

std::string UiConsole::Tap(const Console& console, const Args& args) {
    if (args.empty()) return "error: usage: tap PATH|X,Y";
    std::string arg = Joined(args);
    // A registered route goes before both points and paths, and receives the whole joined text as
    // a single argument.
    if (const Console::Command* route = console.FindTapRoute(arg)) return (*route)({arg});
    if (auto at = ParsePoint(arg)) {
        // A finger on a point presses what the hit test finds there, or nothing.
        engine::GameObject* hit = host_.Platform().hitTester.Raycast(*at);
        if (!hit) return "cannot tap " + arg + ": nothing there takes a finger";
        // Something lies there, but neither it nor a parent takes presses, as with a plain panel;
        // the finger would end on it.
        if (!ReceiverOf(hit)) return "cannot tap " + arg + ": covered by " + UiControlPath::PathOf(hit);
        // Unlike a tap by path, this does not wait for animations: the point is pressed on the
        // screen as it is now.
        return TapPoint(*at);
    }
    return TapPath(arg);
}

// Gives the reason why a finger cannot press the control, or nothing if it can. The point to press
// is handed back through at and is meant for use only when there is no refusal, since the early
// returns leave it unset.
std::optional<std::string> UiConsole::Refusal(const std::string& path, engine::GameObject& control,
                                              engine::Vec2& at) const {
    const std::string prefix = "cannot tap " + path + ": ";
    BaseWindow* window = UiControlPath::WindowOf(path);
    if (!window || !window->hasOpen) return prefix + "its window is not open";
    if (!control.ActiveInHierarchy()) return prefix + "it is hidden";
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect) return prefix + "it has no rectangle";
    at = rect->ScreenRect(Screen()).Center();
    engine::Vec2 s = Screen();
    // Tested before the hit test, so a control outside the screen is called that and not covered.
    // On a screen 1280 wide a centre at x = 1300 is refused, while 1280 itself still passes.
    if (at.x < 0 || at.y < 0 || at.x > s.x || at.y > s.y) return prefix + "it is off screen";
    engine::GameObject* hit = host_.Platform().hitTester.Raycast(at);
    engine::GameObject* receiver = ReceiverOf(hit);
    if (!hit) return prefix + "nothing there takes a finger (masked or not a target)";
    // The path must name the very object that carries the Button or EventTrigger. Naming a label
    // inside a button ends here, because the receiver is then the button.
    if (receiver != &control) return prefix + "covered by " + UiControlPath::PathOf(hit);
    const auto* button = control.GetComponent<engine::Button>();
    // A control with just an EventTrigger has no Button to ask, and then the alpha groups alone
    // decide.
    if ((button && !button->interactable) || !engine::AlphaGroup::Interactable(&control))
        return prefix + "it is not interactable";
    return std::nullopt;
}

std::string UiConsole::TapPath(const std::string& path) {
    BaseWindow* opened = UiControlPath::WindowOf(path);
    // Asked before the control is looked up, so a closed window is reported as such and no frames
    // are spent waiting on it.
    if (!opened || !opened->hasOpen) return "cannot tap " + path + ": its window is not open";
    engine::GameObject* control = UiControlPath::Resolve(path);
    if (!control) return "error: no control " + path;
    // A player waits for a window to finish opening, and its panels to settle, before pressing.
    WaitUntilSettled(*opened, *control);
    engine::Vec2 at{};
    // Judged after the wait, since the frames just stepped may have closed the window or hidden
    // the control. That is why Refusal asks about the window a second time.
    if (auto refusal = Refusal(path, *control, at)) return *refusal;
    return TapPoint(at);
}

// Down in one frame, up in the next, like a quick finger; the tips it raises are its answer.
std::string UiConsole::TapPoint(engine::Vec2 at) {
    // A tap may start the game again (an import): the tip window then goes with the old game.
    engine::Ref<MsgTipWindow> tips = MsgTipWindow::Instance();
    int before = tips ? tips->shownCount : 0;
    auto& platform = host_.Platform();
    // Both events are queued at once; the loop below steps until the pointer has worked them off.
    platform.pointer.Press(at);
    platform.pointer.Release(at);
    while (platform.pointer.HasPending()) platform.Step();
    // One more frame passes after the last event before the tips are counted.
    platform.Step();
    // The reference is tested again because the tap may have ended the game that owned the window.
    // Comparing counts and not texts also notices the same tip raised twice in a row.
    if (tips && tips->shownCount != before) return tips->lastTip;
    return "ok";
}

// DY pixels further down the list: the finger drags the content up, in strokes that stay
// inside the scroll area.
std::string UiConsole::Scroll(const Args& args) {
    const char* usage = "error: usage: scroll PATH DY";
    if (args.size() < 2) return usage;
    auto dy = ConsoleFormat::ParseNumber(args.back());
    if (!dy) return usage;
    // The last argument is DY and all before it form the path, which may hold blanks.
    std::string path = Joined(Args(args.begin(), args.end() - 1));
    BaseWindow* opened = UiControlPath::WindowOf(path);
    if (!opened || !opened->hasOpen) return "cannot scroll " + path + ": its window is not open";
    engine::GameObject* area = UiControlPath::Resolve(path);
    if (!area) return "error: no control " + path;
    auto* scroll = area->GetComponent<engine::ScrollRect>();
    if (!scroll) return "error: not a scroll area: " + path;
    WaitUntilSettled(*opened, *area);
    if (!area->ActiveInHierarchy()) return "cannot scroll " + path + ": it is hidden";
    engine::Rect view = area->GetComponent<engine::RectTransform>()->ScreenRect(Screen());
    engine::Vec2 centre = view.Center();
    engine::GameObject* hit = host_.Platform().hitTester.Raycast(centre);
    bool inside = false;
    // Any object inside the area will do, however deep, since a drag may start on a button of the
    // list. ReceiverOf would stop at that button, so the parents are climbed here up to the area
    // itself.
    for (const engine::GameObject* o = hit; o && !inside; o = o->Parent()) inside = o == area;
    if (!inside)
        return "cannot scroll " + path + ": covered by " + (hit ? UiControlPath::PathOf(hit) : "nothing");
    // With a view 500 high a stroke is at most 300, so DY 700 is made of 300, 300 and 100, and
    // -700 of the same steps the other way. The drag threshold is the lower bound, so that a full
    // stroke in a very low area still counts as a drag.
    float stroke = std::max(view.size.y * kStrokeShare, scroll->dragThreshold);
    // What is left shrinks towards zero from either side, and a remainder below one pixel ends the
    // loop.
    for (float left = static_cast<float>(*dy); std::fabs(left) >= 1;) {
        float step = std::clamp(left, -stroke, stroke);
        // Each stroke is centred on the view: a step of 300 runs from 150 before the centre to 150
        // past it, inside a view 500 high.
        Stroke({centre.x, centre.y - step / 2}, step, scroll->dragThreshold);
        left -= step;
    }
    return "ok";
}

// One finger stroke from start to lift, with a frame stepped after each event so that the scroll
// area sees them one by one.
void UiConsole::Stroke(engine::Vec2 from, float dy, float threshold) {
    auto& platform = host_.Platform();
    // As many moves as thresholds fit into the way, between 1 and 8. For 300 pixels and a
    // threshold of 10 that would be 30, so it is cut to 8 moves of 37.5 each. Raising the
    // threshold to at least 1 avoids dividing by zero.
    int moves = std::clamp(static_cast<int>(std::fabs(dy) / std::max(threshold, 1.0f)), 1, kMaxStrokeMoves);
    platform.pointer.Press(from);
    platform.Step();
    for (int i = 1; i <= moves; ++i) {
        // Each position is worked out from the start of the stroke, so rounding errors do not add
        // up from move to move.
        platform.pointer.Move({from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(moves)});
        platform.Step();
    }
    for (int i = 0; i < kRestFrames; ++i) platform.Step();
    platform.pointer.Release({from.x, from.y + dy});
    platform.Step();
}

// Visibility is not checked, so the text of a hidden control is returned as well; the shown
// command tells the two apart.
std::string UiConsole::Text(const Args& args) {
    if (args.empty()) return "error: usage: text PATH";
    std::string path = Joined(args);
    engine::GameObject* control = UiControlPath::Resolve(path);
    const auto* text = control ? control->GetComponent<engine::Text>() : nullptr;
    if (!text) return "error: no text " + path;
    return engine::ShownText::Of(text->text);
}

// Top-most last: by layer, then by drawing order inside the layer.
std::string UiConsole::Windows() {
    std::vector<std::pair<std::pair<int, int>, std::string>> open;
    for (const std::string& name : WindowMgr::Instance().OpenList()) {
        BaseWindow* w = UiControlPath::WindowOf(name);
        engine::GameObject* go = w ? w->gameObject() : nullptr;
        const engine::GameObject* layer = go ? go->Parent() : nullptr;
        const auto* canvas = layer ? layer->GetComponent<engine::Canvas>() : nullptr;
        // The pair compares by layer first and sibling second: (5, 3) comes before (10, 0). A
        // missing window object or canvas counts as 0, so the name still appears in the list.
        open.push_back({{canvas ? canvas->sortingOrder : 0, go ? go->GetSiblingIndex() : 0}, name});
    }
    // Only the pair is compared, never the name, and windows with equal pairs keep the order of
    // OpenList.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& [order, name] : open) out += (out.empty() ? "" : " ") + name;
    return out.empty() ? "(none)" : out;
}

// A window is fading when it is already marked closed but its object is still active in the scene.
// OpenList would not do here, so the manager's full list is searched.
std::string UiConsole::Fading() {
    std::string out;
    for (const auto& [name, window] : WindowMgr::Instance().allList)
        if (window && !window->hasOpen && window->gameObject()->ActiveInHierarchy())
            out += (out.empty() ? "" : " ") + name;
    return out.empty() ? "(none)" : out;
}

std::string UiConsole::Shown(const Args& args) {
    if (args.empty()) return "error: usage: shown PATH";
    return ConsoleFormat::Bool(UiControlPath::Shown(Joined(args)));
}

// Turns the empty result of CanPayAt into an error line, since a command must answer with text.
std::string UiConsole::CanPay(const Args& args) {
    if (args.empty()) return "error: usage: canpay PATH";
    std::string path = Joined(args);
    return CanPayAt(path).value_or("error: no price button " + path);
}

std::optional<std::string> UiConsole::CanPayAt(const std::string& path) {
    const PriceButton* price = PriceButton::Of(UiControlPath::Resolve(path));
    if (!price) return std::nullopt;
    return ConsoleFormat::Bool(price->CanPay());
}

// A wrong count of arguments and an unknown word both fall through to the usage line. The window
// being closed is not checked here; TapPath reports it.
std::string UiConsole::Offline(const Args& args) {
    static const std::pair<const char*, const char*> kButtons[] = {
        {"ad", "OfflineWindow/Root/BG/btnAD"},
        {"diamond", "OfflineWindow/Root/BG/btnDiamond"},
        {"close", "OfflineWindow/Root/BG/btnClose"}};
    if (args.size() == 1)
        for (const auto& [word, path] : kButtons)
            if (args[0] == word) return TapPath(path);
    return "error: usage: offline ad|diamond|close";
}

namespace {

// These words must stay equal to those Fly accepts. The switch has no default, so a compiler that
// checks enum switches can point at a new reward type; the return after it covers values outside
// the enum.
const char* FlyWord(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::Coin: return "coin";
        case FlyRewardType::AutoCollect: return "auto";
        case FlyRewardType::Boost: return "boost";
    }
    return "coin";
}

}  // namespace

// An open reward window goes first, since the bonus has then already been tapped and the window
// holds the reward. Otherwise the bonus shown in the open main window counts, and with neither
// there is no offer.
std::optional<FlyRewardType> UiConsole::FlyOffer() {
    FlyRewardWindow* window = FlyRewardWindow::Instance();
    if (window && window->hasOpen) return window->rewardType;
    MainWindow* main = MainWindow::Instance();
    const FlyRewardProxy* proxy = main && main->hasOpen ? main->flyRewardProxy.get() : nullptr;
    if (proxy && proxy->IsShown()) return proxy->curRewardType;
    return std::nullopt;
}

std::string UiConsole::FlyOfferWord() {
    auto offer = FlyOffer();
    return offer ? FlyWord(*offer) : "none";
}

// The flying bonus as the player takes it: a tap on the bonus in the sky (unless its window is
// already open), then on the window's advert button. Only the reward on offer can be taken.
std::string UiConsole::Fly(const Args& args) {
    static const std::pair<FlyRewardType, const char*> kButtons[] = {
        {FlyRewardType::Coin, "FlyRewardWindow/Root/BG/btnCollect"},
        {FlyRewardType::AutoCollect, "FlyRewardWindow/Root/BG/btnAutoCollect"},
        {FlyRewardType::Boost, "FlyRewardWindow/Root/BG/btnBoost"}};
    // Checked before the offer is looked up, so a mistyped word gets the usage line even when
    // nothing is offered.
    if (args.size() != 1 || (args[0] != "coin" && args[0] != "auto" && args[0] != "boost"))
        return "error: usage: fly coin|auto|boost";
    auto offer = FlyOffer();
    if (!offer) return "no flying reward is offered";
    if (args[0] != FlyWord(*offer)) return std::string("the flying reward on offer is ") + FlyWord(*offer);
    FlyRewardWindow* window = FlyRewardWindow::Instance();
    // With the reward window closed, the offer can only have come from the main window's bonus, so
    // the main window and its proxy are known to exist here.
    if (!window->hasOpen) {
        MainWindow::Instance()->flyRewardProxy->OnClick();
        // The window's panel grows from nothing; the finger waits until it has.
        host_.Platform().Advance(FlyRewardWindow::kGrowTime + kSettleSeconds);
    }
    // The button follows the reward read before the click, and TapPath still refuses if the window
    // did not open or the button is hidden.
    for (const auto& [type, path] : kButtons)
        if (type == *offer) return TapPath(path);
    return "error: no button for the flying reward";
}
