/*
 * Checks the UI components one by one, mostly by setting public fields and reading back the
 * result. Button and EventTrigger are tested through the order in which their listeners run,
 * including changes made while a click is being delivered. AlphaGroup, RectTransform and
 * LayoutGrid need a small object hierarchy, as their results depend on parents or children.
 * Animator is stepped by hand with Update, and Image writes its sprite's size to the RectTransform
 * on the same object.
 */
#include <gtest/gtest.h>

#include "platform/uikit/AlphaGroup.h"
#include "platform/scene/Animator.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/LayoutGrid.h"
#include "platform/uikit/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

using namespace engine;

namespace {

TEST(Button, ListenersAddRemoveByIdOwnerAndClear) {
    Button button;
    std::vector<int> calls;
    // Only its address is used, as the tag that groups the two listeners below.
    int owner = 0;
    int a = button.AddListener([&] { calls.push_back(1); });
    button.AddListener([&] { calls.push_back(2); }, &owner);
    button.AddListener([&] { calls.push_back(3); }, &owner);
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // Drops both listeners registered under this owner; the first one, added without an owner,
    // stays.
    button.RemoveListeners(&owner);
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1}));
    button.RemoveListener(a);
    EXPECT_EQ(button.ListenerCount(), 0);
    button.AddListener([&] { calls.push_back(4); });
    button.RemoveAllListeners();
    button.Click();
    // Still the four calls from before, so the last click reached no listener.
    EXPECT_EQ(calls.size(), 4u);
}

TEST(Button, ListenerMayRemoveItselfOrALaterOneDuringClick) {
    Button button;
    std::vector<int> calls;
    // The ids are captured by reference because they are known only after AddListener returns, by
    // which time the first lambda already exists.
    int later = 0;
    int self = 0;
    self = button.AddListener([&] {
        calls.push_back(1);
        button.RemoveListener(self);
        button.RemoveListener(later);
        // A listener added during a click waits for the next one, which is why 9 is missing from
        // the first result.
        button.AddListener([&] { calls.push_back(9); });
    });
    later = button.AddListener([&] { calls.push_back(2); });
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    button.Click();
    // The first listener removed itself and the second was removed before its turn, so only the
    // added one answers the second click.
    EXPECT_EQ(calls, (std::vector<int>{1, 9}));
}

// The listeners after the one that destroyed the button do not run.
TEST(Button, ListenerMayDestroyTheButtonsObject) {
    Scene scene;
    GameObject* o = scene.CreateObject("btn");
    auto* button = o->AddComponent<Button>();
    int calls = 0;
    // Destroys the button while its Click is still on the call stack, so Click must not touch the
    // button's members once this listener returns.
    button->AddListener([&] { scene.DestroyImmediate(o); });
    button->AddListener([&] { ++calls; });
    button->Click();
    EXPECT_EQ(calls, 0);
}

TEST(Button, NotInteractableOrLockedByAGroupIgnoresClicks) {
    Scene scene;
    GameObject* panel = scene.CreateObject("panel");
    auto* group = panel->AddComponent<AlphaGroup>();
    auto* button = scene.CreateObject("btn", panel)->AddComponent<Button>();
    int calls = 0;
    button->AddListener([&] { ++calls; });
    // The button's own flag blocks the click first. Afterwards the flag of a group on the parent
    // does the same while the button's own flag is true.
    button->interactable = false;
    button->Click();
    button->interactable = true;
    group->interactable = false;
    button->Click();
    EXPECT_EQ(calls, 0);
    group->interactable = true;
    button->Click();
    EXPECT_EQ(calls, 1);
}

TEST(Button, CopiesStartWithoutListeners) {
    Scene scene;
    GameObject* o = scene.CreateObject("btn");
    o->AddComponent<Button>()->AddListener([] {});
    // The copy gets the component but none of its listeners, and the original keeps its own.
    GameObject* copy = scene.Instantiate(*o);
    EXPECT_EQ(copy->GetComponent<Button>()->ListenerCount(), 0);
    EXPECT_EQ(o->GetComponent<Button>()->ListenerCount(), 1);
}

TEST(EventTrigger, EachKindHasItsOwnListeners) {
    EventTrigger trigger;
    std::vector<std::string> seen;
    trigger.AddListener(EventTriggerType::PointerDown,
                        [&](Vec2 p) { seen.push_back("down " + std::to_string(int(p.x))); });
    int up = trigger.AddListener(EventTriggerType::PointerUp, [&](Vec2) { seen.push_back("up"); });
    trigger.Fire(EventTriggerType::PointerDown, {7, 0});
    trigger.Fire(EventTriggerType::PointerUp, {});
    // No listener is registered for this kind, so firing it adds nothing.
    trigger.Fire(EventTriggerType::PointerClick, {});
    // Removal needs the kind as well as the id, as listeners are kept per kind.
    trigger.RemoveListener(EventTriggerType::PointerUp, up);
    trigger.Fire(EventTriggerType::PointerUp, {});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 7", "up"}));
}

TEST(AlphaGroup, AlphaMultipliesDownTheHierarchy) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    GameObject* c = scene.CreateObject("c", b);
    a->AddComponent<AlphaGroup>()->alpha = 0.5f;
    b->AddComponent<AlphaGroup>()->alpha = 0.5f;
    // The object itself has no group; the result is the product of its ancestors' values, 0.5 *
    // 0.5.
    EXPECT_FLOAT_EQ(AlphaGroup::EffectiveAlpha(c), 0.25f);
    EXPECT_TRUE(AlphaGroup::BlocksRaycasts(c));
    a->GetComponent<AlphaGroup>()->blocksRaycasts = false;
    // One group that lets raycasts through is enough for everything below it, although the nearer
    // group was left at its default.
    EXPECT_FALSE(AlphaGroup::BlocksRaycasts(c));
}

// One layout input and the screen rectangle it must give. Rectangles hold the lower left corner
// and the size, with y growing upwards. Stretched example: the anchors span 1000 x 2000, a size
// delta of (-20, -40) leaves 980 x 1960, and centring puts the corner at (10, 20). Top-left
// example: the anchor is at (0, 2000), the offset moves the pivot corner to (10, 1990), and the
// height of 100 puts the lower edge at 1890.
struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec3 localPosition, localScale;
    Rect expected;
};

TEST(RectTransform, ScreenRectInsideAFullScreenParent) {
    // Parent: the whole 1000 x 2000 screen, pivot in the middle.
    const RectCase cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {},
         {1, 1, 1},
         {{450, 975}, {100, 50}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {},
         {1, 1, 1},
         {{10, 20}, {980, 1960}}},
        {"top-left corner pivot",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 100},
         {},
         {1, 1, 1},
         {{10, 1890}, {100, 100}}},
        {"moved by local position",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {0, -1500, 0},
         {1, 1, 1},
         {{450, -550}, {100, 100}}},
        {"scaled about its pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {},
         {0.5f, 0.5f, 1},
         {{475, 975}, {50, 50}}},
    };
    for (const RectCase& c : cases) {
        Scene scene;
        GameObject* screen = scene.CreateObject("canvas");
        auto* root = screen->AddComponent<RectTransform>();
        // Anchors in opposite corners and no size delta make the parent exactly as large as the
        // screen passed to ScreenRect.
        root->anchorMin = {0, 0};
        root->anchorMax = {1, 1};
        root->sizeDelta = {0, 0};
        GameObject* o = scene.CreateObject("o", screen);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        // The local position is added on top of the anchored one: -1500 takes the centred box from
        // y = 950 to -550.
        o->SetLocalPosition(c.localPosition);
        // Scaling keeps the pivot in place: a centred box of 100 at half scale covers 475 to 525
        // in x.
        o->SetLocalScale(c.localScale);
        EXPECT_EQ(rt->ScreenRect({1000, 2000}), c.expected) << c.what;
    }
}

TEST(RectTransform, ParentScaleShrinksChildrenTowardsTheParentPivot) {
    Scene scene;
    GameObject* win = scene.CreateObject("win");
    auto* w = win->AddComponent<RectTransform>();
    w->sizeDelta = {400, 400};  // centred on a 1000 x 1000 screen
    GameObject* child = scene.CreateObject("btn", win);
    auto* c = child->AddComponent<RectTransform>();
    c->anchorMin = c->anchorMax = {1, 1};
    c->pivot = {1, 1};
    c->sizeDelta = {100, 100};
    // The window covers 300 to 700 on both axes, and the child's upper right corner sits on the
    // window's, so it starts at 600.
    EXPECT_EQ(c->ScreenRect({1000, 1000}), (Rect{{600, 600}, {100, 100}}));
    win->SetLocalScale({0.5f, 0.5f, 1});
    // At half scale the window covers 400 to 600. The child's corner moves to 600 and its size
    // halves to 50, so it starts at 550.
    EXPECT_EQ(c->ScreenRect({1000, 1000}), (Rect{{550, 550}, {50, 50}}));
}

TEST(LayoutGrid, PlacesActiveChildrenInRowsAndSkipsInactiveOnes) {
    Scene scene;
    GameObject* list = scene.CreateObject("list");
    list->AddComponent<RectTransform>()->sizeDelta = {250, 500};
    std::vector<RectTransform*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(scene.CreateObject("item", list)->AddComponent<RectTransform>());
    // An inactive child takes no cell, so items 2 and 3 each move up by one place.
    items[1]->gameObject()->SetActive(false);
    auto* grid = list->AddComponent<LayoutGrid>();
    grid->cellSize = {100, 40};
    grid->spacing = {10, 5};
    grid->Layout();
    EXPECT_EQ(grid->ColumnCount(), 2);  // (250 + 10) / 110
    // Positions are cell centres measured from the upper left corner, with y negative downwards.
    // The next column is 100 + 10 further right, the next row 40 + 5 further down.
    EXPECT_EQ(items[0]->anchoredPosition, (Vec2{50, -20}));
    EXPECT_EQ(items[2]->anchoredPosition, (Vec2{160, -20}));
    EXPECT_EQ(items[3]->anchoredPosition, (Vec2{50, -65}));
    EXPECT_EQ(items[3]->sizeDelta, (Vec2{100, 40}));
    // A column count set by hand replaces the one worked out from the width. Item 3 is then third
    // in a single column: -20 - 2 * 45 = -110.
    grid->columns = 1;
    grid->Layout();
    EXPECT_EQ(items[3]->anchoredPosition, (Vec2{50, -110}));
}

TEST(Animator, TriggersSwitchStatesAndOneShotsReturn) {
    Animator anim;
    // The third value is the clip's length and the fourth whether it loops. The last names the
    // state that follows a one-shot; when empty, the animator goes back to the first state.
    anim.states = {{"Idle", "idle", 1, true, ""},
                   {"Birth", "birth", 0.5f, false, ""},
                   {"Close", "close", 0.5f, false, "Gone"},
                   {"Gone", "gone", 0, true, ""}};
    anim.Rebind();
    EXPECT_EQ(anim.CurrentState()->name, "Idle");
    anim.SetTrigger("Birth");
    // The trigger switches the state at once, without waiting for an Update.
    EXPECT_EQ(anim.CurrentState()->name, "Birth");
    anim.speed = 2;
    anim.Update(0.2f);
    EXPECT_EQ(anim.CurrentState()->name, "Birth");
    // At double speed the two updates add up to 0.4 and then 0.6 s of clip time, which passes
    // Birth's 0.5 s only on the second.
    anim.Update(0.1f);
    EXPECT_EQ(anim.CurrentState()->name, "Idle");
    anim.SetTrigger("Close");
    anim.Update(1);
    EXPECT_EQ(anim.CurrentState()->name, "Gone");

    anim.SetTrigger("Collect");  // names no state: stays set
    anim.SetBool("Eating", true);
    EXPECT_TRUE(anim.IsTriggerSet("Collect"));
    EXPECT_TRUE(anim.GetBool("Eating"));
    // Goes back to the first state and clears both triggers and bools.
    anim.Rebind();
    EXPECT_EQ(anim.CurrentState()->name, "Idle");
    EXPECT_FALSE(anim.IsTriggerSet("Collect"));
    EXPECT_FALSE(anim.GetBool("Eating"));
    EXPECT_FLOAT_EQ(anim.ClipLength(), 2.0f);
    // Looked up by clip name, not by state name; an unknown clip has length 0.
    EXPECT_FLOAT_EQ(anim.ClipLength("close"), 0.5f);
    EXPECT_FLOAT_EQ(anim.ClipLength("none"), 0.0f);
}

TEST(Animator, WithoutStatesNothingBreaks) {
    Animator anim;
    anim.Rebind();
    anim.SetTrigger("Birth");
    anim.Update(1);
    // With no states there is no current one, so callers must be ready for a null pointer.
    EXPECT_EQ(anim.CurrentState(), nullptr);
}

TEST(Image, NativeSizeTakesTheSpritesSize) {
    Scene scene;
    GameObject* o = scene.CreateObject("icon");
    auto* rt = o->AddComponent<RectTransform>();
    auto* image = o->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: unchanged
    // The size a new RectTransform starts with.
    EXPECT_EQ(rt->sizeDelta, (Vec2{100, 100}));
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {64, 32};
    image->sprite = sprite;
    image->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, (Vec2{64, 32}));
}

}  // namespace
