/*
 * Taps its way through the running game and collects what goes wrong. Explore sets the tap budget,
 * hooks a log sink and starts ExploreFrom on the main screen, which recurses into windows that
 * taps open. A place is kept as a trail of steps, not as a live state: Walk replays the trail from
 * the main screen before a new tap. After the tap, Check looks for faults and then goes back to
 * the main screen, so whatever has to be read from the opened window must be read before it. Check
 * needs errors_, which is set only while Explore runs.
 */
#include "app/ScreenExplorer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/ScrollRect.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/MaskItemView.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/WindowMgr.h"
#include "view/WorldPoint.h"

namespace {

// Windows that go away on their own: a player waits for them rather than tapping.
const std::set<std::string> kSelfClosing = {"MsgTipWindow", "OrvMsgTipWindow"};
// An upper limit: Settle stops waiting as soon as no window's tweener is active.
constexpr int kSettleFrames = 180;
constexpr int kRestFrames = 6;
constexpr int kSelfCloseFrames = 180;
constexpr int kMaxBackTaps = 12;
// The main screen is depth 1, so windows are explored at depths 2 and 3; one opened from depth 3
// is checked but not explored.
constexpr int kMaxDepth = 3;
constexpr int kScrollToEnd = 5000;  // pixels: past the end of every list

// Climbs from the object hit to the nearest button or trigger, so a hit on a button's label counts
// as a hit on the button. A null hit gives null.
engine::GameObject* ReceiverOf(engine::GameObject* hit) {
    for (engine::GameObject* o = hit; o; o = o->Parent())
        if (o->GetComponent<engine::Button>() || o->GetComponent<engine::EventTrigger>()) return o;
    return nullptr;
}

bool IsControl(const engine::GameObject& o) {
    return o.GetComponent<engine::Button>() || o.GetComponent<engine::EventTrigger>();
}

// Close-like controls first: that is what a player looks for to get back.
int Preference(const std::string& path) {
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0: the whole path is the name.
    // "Shop/btnClose" becomes "btnclose" and ranks 0.
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("close") != std::string::npos) return 0;
    // Matches anywhere in the name, so "btnCollect" and "btnNotice" both rank 1.
    for (const char* word : {"ok", "no", "collect", "get", "sell", "enter"})
        if (name.find(word) != std::string::npos) return 1;
    return 2;
}

bool Travels(const std::string& path) {
    for (const char* name : {"/btnNext", "/btnPre", "/btnPortal"})
        if (path.ends_with(name)) return true;
    return false;
}

BaseWindow* WindowNamed(const std::string& name) {
    // Looks up with find so that an unknown name adds no entry; the caller gets a plain pointer
    // and the list keeps ownership.
    auto& all = WindowMgr::Instance().allList;
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second.get();
}

// A button with nothing listening, and no trigger either.
bool Dead(const engine::GameObject& o) {
    const auto* button = o.GetComponent<engine::Button>();
    return button && button->ListenerCount() == 0 && !o.GetComponent<engine::EventTrigger>();
}

bool IsMainScreen(const std::string& name) {
    const auto& base = WindowMgr::Instance().baseWindowList;
    return std::find(base.begin(), base.end(), name) != base.end();
}

}  // namespace

void ScreenExplorer::Explore(std::size_t maxTaps) {
    // taps_ keeps counting over calls: after 40 taps, a budget of 100 puts the limit at 140.
    // Replayed taps and taps on the way back count too, since Tap counts them all.
    maxTaps_ = taps_ + maxTaps;
    engine::RingLogSink errors;
    errors_ = &errors;
    engine::Log::AddSink(&errors);
    Settle();
    Check("the first screen");
    ExploreFrom({}, "", 1);
    // The sink lives on this stack frame, so it must be out of the log before the function
    // returns.
    engine::Log::RemoveSink(&errors);
    errors_ = nullptr;
}

// Every control of `window` (the main screen when empty), each tapped from a fresh walk of
// `trail`; a window a tap opens is explored in turn, one level deeper. Lists are dragged to
// their end for the rows below the fold.
void ScreenExplorer::ExploreFrom(const std::vector<Step>& trail, const std::string& window, int depth) {
    // Shared by the plain pass and the scrolled ones, so a control visible in both is tapped once.
    std::set<std::string> done;
    // The main screen gets no scrolled passes. When a window's trail cannot be walked, TapEach
    // tries it once more and gives up if that fails as well.
    if (window.empty() || !Walk(trail)) return TapEach(trail, window, depth, done);
    // Gathered while the window is open, since the taps that follow leave it. Paths are kept, and
    // Walk hands them to the console.
    std::vector<std::string> areas = ScrollAreas(window);
    TapEach(trail, window, depth, done);
    for (const std::string& area : areas) {
        std::vector<Step> scrolled = trail;
        // The drag becomes the last step of the trail, so each replay opens the window, scrolls
        // the list and only then taps.
        scrolled.push_back({window, area, true});
        TapEach(scrolled, window, depth, done);
    }
}

void ScreenExplorer::TapEach(const std::vector<Step>& trail, const std::string& window, int depth,
                             std::set<std::string>& done) {
    if (!Walk(trail)) return;
    // The list is taken once, and its positions go stale when Check leaves the window. Only the
    // paths are used from here on; TapPath finds the position afresh.
    for (const Control& control : Visible(window)) {
        if (taps_ >= maxTaps_) return;
        // The insert comes first, so a control already done costs no walk. One whose walk fails
        // stays in the set and is not tried again in later passes.
        if (!done.insert(control.path).second || !Walk(trail)) continue;
        std::vector<Step> next = trail;
        next.push_back({window, control.path});
        if (!TapPath(window, control.path)) continue;
        Settle();
        // Must come before Check, which closes the window on its way back to the main screen.
        std::string opened = TopWindow();
        Check(TrailText(next));
        // The depth test stands before the insert: a window first met too deep is not marked as
        // explored and can still be explored from a shorter trail.
        if (!opened.empty() && opened != window && depth < kMaxDepth && explored_.insert(opened).second)
            ExploreFrom(next, opened, depth + 1);
    }
}

std::vector<std::string> ScreenExplorer::ScrollAreas(const std::string& window) const {
    std::vector<std::string> out;
    BaseWindow* w = WindowNamed(window);
    if (!w) return out;
    std::vector<engine::ScrollRect*> areas;
    w->gameObject()->GetComponentsInChildren(areas);
    // Lists that do not scroll vertically are left out, as the extra pass is for rows below the
    // fold.
    for (const engine::ScrollRect* area : areas)
        if (area->vertical) out.push_back(UiControlPath::PathOf(area->gameObject()));
    return out;
}

// From the main screen, plays the trail again; false when a control is not there any more.
bool ScreenExplorer::Walk(const std::vector<Step>& trail) {
    // An empty trail succeeds as soon as the main screen shows.
    if (!OnMainScreen() && !BackToMain()) return false;
    for (const Step& step : trail) {
        if (step.scroll) {
            if (console_.Execute("scroll " + step.path + " " + std::to_string(kScrollToEnd)).front() != "ok")
                return false;
        } else if (!TapPath(step.window, step.path)) {
            return false;
        }
        // The next step looks up its control's position, so the window must be at rest first.
        Settle();
    }
    return true;
}

std::string ScreenExplorer::TrailText(const std::vector<Step>& trail) {
    std::string out;
    for (const Step& step : trail) out += (out.empty() ? "" : " > ") + step.path;
    return out;
}

// Lists controls in hierarchy order, travel buttons last, with repeated paths numbered. TapPath
// compares against these finished paths, so the numbering must come out the same on a replay.
std::vector<ScreenExplorer::Control> ScreenExplorer::Visible(const std::string& window) const {
    std::vector<Control> out;
    if (!window.empty()) {
        if (BaseWindow* w = WindowNamed(window); w && w->hasOpen) Collect(*w->gameObject(), out);
    } else {
        for (const std::string& name : WindowMgr::Instance().baseWindowList)
            if (BaseWindow* w = WindowNamed(name); w && w->hasOpen) Collect(*w->gameObject(), out);
        // Roots that hold a window are skipped: the main screen's own windows were collected
        // above, and controls of other windows do not belong to it.
        for (const auto& root : host_.Platform().scene->Roots())
            if (!root->GetComponentInChildren<BaseWindow>(true)) Collect(*root, out);
    }
    // Moving to another factory changes the whole screen: those buttons come last.
    std::stable_sort(out.begin(), out.end(),
                     [](const Control& a, const Control& b) { return Travels(a.path) < Travels(b.path); });
    // The same path twice (rows of one template in the world): numbered in order.
    std::map<std::string, int> seen;
    // Three controls at "Row/btn" become "Row/btn", "Row/btn#1" and "Row/btn#2". The sort before
    // this is stable and looks only at the path, so equal paths keep their hierarchy order.
    for (Control& c : out)
        if (int n = seen[c.path]++; n > 0) c.path += "#" + std::to_string(n);
    return out;
}

void ScreenExplorer::Collect(const engine::GameObject& node, std::vector<Control>& out) const {
    // An inactive object hides its children too, so the whole branch is dropped here.
    if (!node.ActiveInHierarchy()) return;
    engine::Vec2 at{};
    if (IsControl(node) && Pressable(node, at)) out.push_back({UiControlPath::PathOf(&node), at});
    for (const engine::GameObject* child : node.Children()) Collect(*child, out);
}

// Fills `at` with the point to press; the point counts only when the result is true. The cheap
// tests come first and the raycast last.
bool ScreenExplorer::Pressable(const engine::GameObject& control, engine::Vec2& at) const {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect || engine::AlphaGroup::EffectiveAlpha(&control) <= 0 ||
        !engine::AlphaGroup::Interactable(&control))
        return false;
    if (const auto* button = control.GetComponent<engine::Button>(); button && !button->interactable)
        return false;
    const engine::Device& d = host_.Platform().device;
    engine::Vec2 screen{static_cast<float>(d.ScreenWidth()), static_cast<float>(d.ScreenHeight())};
    // A control on a world canvas is placed through WorldPoint, which may have no screen point for
    // it; the others use the centre of their rectangle, which must lie on the screen.
    if (engine::Canvas::WorldCanvasOf(&control)) {
        auto point = WorldPoint::ScreenPointOf(&control);
        if (!point) return false;
        at = *point;
    } else {
        at = rect->ScreenRect(screen).Center();
        if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return false;
    }
    // The press must land on this very control: anything above it, such as another window, makes
    // the raycast resolve to something else.
    return ReceiverOf(host_.Platform().hitTester.Raycast(at)) == &control;
}

bool ScreenExplorer::TapPath(const std::string& window, const std::string& path) {
    for (const Control& c : Visible(window))
        if (c.path == path) {
            Tap(c);
            return true;
        }
    return false;
}

// Both pointer events go in first, then frames run until they are used up, and one more after
// that.
void ScreenExplorer::Tap(const Control& control) {
    ++taps_;
    auto& platform = host_.Platform();
    platform.pointer.Press(control.at);
    platform.pointer.Release(control.at);
    while (platform.pointer.HasPending()) platform.Step();
    platform.Step();
}

// A player waits for an opening or closing window to come to rest before the next tap.
void ScreenExplorer::Settle() {
    auto& platform = host_.Platform();
    // A tweener still active after the last frame is not waited for any longer; Check then notes
    // the window as stuck.
    for (int i = 0; i < kSettleFrames; ++i) {
        bool moving = false;
        for (const auto& [name, window] : WindowMgr::Instance().allList)
            moving = moving || (window && window->tweener.IsActive());
        if (!moving) break;
        platform.Step();
    }
    // These frames run even when nothing was moving.
    for (int i = 0; i < kRestFrames; ++i) platform.Step();
}

// Compares the sorting order of the parent's canvas first, 0 without one, and the sibling index on
// a tie: order 5, sibling 0 lies above order 0, sibling 9.
std::string ScreenExplorer::TopWindow() const {
    std::string top;
    int topOrder = -1;
    int topSibling = -1;
    for (const std::string& name : WindowMgr::Instance().OpenList()) {
        BaseWindow* w = WindowNamed(name);
        if (!w || IsMainScreen(name)) continue;
        engine::GameObject* go = w->gameObject();
        const auto* canvas = go->Parent() ? go->Parent()->GetComponent<engine::Canvas>() : nullptr;
        int order = canvas ? canvas->sortingOrder : 0;
        int sibling = go->GetSiblingIndex();
        if (order > topOrder || (order == topOrder && sibling > topSibling)) {
            top = name;
            topOrder = order;
            topSibling = sibling;
        }
    }
    return top;
}

bool ScreenExplorer::BackToMain() {
    // Holds "window|path" pairs: a control that did not help is not tapped again while the same
    // window is on top, but may be under another one.
    std::set<std::string> tried;
    for (int n = 0; n < kMaxBackTaps; ++n) {
        std::string top = TopWindow();
        if (top.empty()) return true;
        if (kSelfClosing.count(top)) {
            // A window that outstays the wait is handled below like the others. One that goes uses
            // up a round of the loop all the same.
            for (int i = 0; i < kSelfCloseFrames && TopWindow() == top; ++i) host_.Platform().Step();
            if (TopWindow() != top) continue;
        }
        // Whatever a finger can reach: the shop's close button is on the balance bar.
        std::vector<Control> controls = Visible(top);
        for (const std::string& name : WindowMgr::Instance().OpenList())
            if (name != top) {
                std::vector<Control> more = Visible(name);
                controls.insert(controls.end(), more.begin(), more.end());
            }
        // Stable, so among controls of equal rank those of the top window come before those of the
        // other windows.
        std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
            return Preference(a.path) < Preference(b.path);
        });
        auto next = std::find_if(controls.begin(), controls.end(),
                                 [&](const Control& c) { return !tried.count(top + "|" + c.path); });
        if (next == controls.end()) return false;
        tried.insert(top + "|" + next->path);
        Tap(*next);
        Settle();
    }
    // The last round may have closed the last window, so the screen is looked at once more.
    return OnMainScreen();
}

void ScreenExplorer::Check(const std::string& trail) {
    for (const engine::LogLine& line : errors_->Lines())
        if (line.level == engine::LogLevel::Error) Note(trail, "error logged: " + line.text);
    // Cleared so that the next check does not blame its own trail for these lines.
    errors_->Clear();
    std::set<const MaskItemView*> held;
    for (const auto& [name, window] : WindowMgr::Instance().allList) {
        if (!window) continue;
        const engine::GameObject* go = window->gameObject();
        bool shown = go->ActiveSelf();
        // Collects the masks that open windows account for; a mask in use outside this set is
        // reported further down.
        if (window->hasOpen && window->mask) held.insert(window->mask);
        if (window->hasOpen && !shown) Note(trail, name + " is open but not shown");
        if (!window->hasOpen && shown) Note(trail, name + " is closed but still shown");
        if (!window->hasOpen || !shown) continue;
        float alpha = window->canvasGroup ? window->canvasGroup->alpha : 1;
        // The scale may be off by a thousandth: 0.9995 passes, 0.99 is noted. A window without a
        // canvas group counts as fully opaque.
        if (window->tweener.IsActive() || alpha < 1 || std::fabs(go->LocalScale().x - 1) > 1e-3f)
            Note(trail, name + " is stuck half-open");
    }
    for (const auto& mask : WindowMgr::Instance().maskItemViewList)
        if (mask->State == UIMaskState::Use && !held.count(mask.get()))
            Note(trail, "a darkening mask is left without its window");
    // A button that answers nothing is a trap in waiting: the COMPLETE! panel's OK was one.
    std::string top = TopWindow();
    // With no window on top the name is empty, and Visible lists the main screen's controls
    // instead.
    if (!kSelfClosing.count(top))
        for (const Control& c : Visible(top))
            if (engine::GameObject* o = Find(c.path); o && Dead(*o)) Note(trail, c.path + " answers no tap");
    // Read before BackToMain, whose taps can change which window is on top.
    std::string stuck = TopWindow();
    if (BackToMain()) return;
    Note(trail, "no visible control leads back to the main screen from " + stuck);
    // Gets out the way a back key would, to go on exploring.
    for (int i = 0; i < kMaxBackTaps && !OnMainScreen(); ++i) WindowMgr::Instance().CloseWindow(TopWindow());
    Settle();
}

// Numbered paths (rows of one template in the world) resolve to nothing: they are not checked.
engine::GameObject* ScreenExplorer::Find(const std::string& path) {
    return path.find('#') != std::string::npos ? nullptr : UiControlPath::Resolve(path);
}

void ScreenExplorer::Note(const std::string& trail, const std::string& finding) {
    // The set holds the finding without its trail, so a fault met on many trails is listed once,
    // with the first.
    if (noted_.insert(finding).second) findings_.push_back(finding + " (after: " + trail + ")");
}
