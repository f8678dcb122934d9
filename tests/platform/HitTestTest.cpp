/*
 * Checks which object the hit tester reports as topmost at a screen point. A fixed layout of two
 * canvases with overlapping boxes is built anew for each test, changed in one respect, and asked
 * for the name at a point. Most of the rules sit in a table of cases, while separate tests cover
 * several scenes, nested canvases and transformed parents. No frame loop runs here, so each change
 * must show in the very next query.
 */
#include <gtest/gtest.h>

#include <functional>

#include "HitTestScene.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/UiHitTester.h"

using namespace engine;

namespace {

// Bottom canvas "Low" (order 0): full-screen "Back".
// Top canvas "High" (order 1), created first: "Panel" (0..600), its children "Left" (100..300)
// and "Right" (200..400, overlapping Left), and "Left"'s child "Icon" (150..250).
struct Layout : HitTestScene {
    GameObject* high = AddCanvas("High", 1);
    GameObject* low = AddCanvas("Low", 0);
    GameObject* back = AddBox("Back", low, {{0, 0}, {1000, 1000}});
    GameObject* panel = AddBox("Panel", high, {{0, 0}, {600, 600}});
    GameObject* left = AddBox("Left", panel, {{100, 100}, {200, 200}});
    GameObject* right = AddBox("Right", panel, {{200, 200}, {200, 200}});
    GameObject* icon = AddBox("Icon", left, {{50, 50}, {100, 100}});
    UiHitTester tester{scene, device};

    // Turns the null of a miss into "none", so that hits and misses can be compared as plain
    // strings.
    std::string NameAt(Vec2 p) const {
        GameObject* hit = tester.Raycast(p);
        return hit ? hit->Name() : "none";
    }
};

struct HitCase {
    const char* title;
    std::function<void(Layout&)> change;
    Vec2 point;
    const char* expected;
};

// Points are picked by which boxes overlap there. At (220, 220) both Icon (150..250) and Right
// (200..400) match, and Right wins because a later sibling lies above the earlier sibling's whole
// subtree. At (180, 180) Right has not begun, so Icon wins. The cases at (240, 240) take Right out
// of play and expect Icon beneath it.
const HitCase kCases[] = {
    {"higher canvas wins though created first", nullptr, {50, 50}, "Panel"},
    {"lower canvas where the upper has nothing", nullptr, {800, 800}, "Back"},
    {"later sibling above earlier", nullptr, {250, 250}, "Right"},
    {"child above its parent", nullptr, {180, 180}, "Icon"},
    {"parent around its child", nullptr, {120, 120}, "Left"},
    {"later sibling above an earlier sibling's child", nullptr, {220, 220}, "Right"},
    {"raycast target off lets the point through",
     [](Layout& l) { l.right->GetComponent<Image>()->raycastTarget = false; },
     {240, 240},
     "Icon"},
    {"transparent image still catches",
     [](Layout& l) { l.right->GetComponent<Image>()->color.a = 0; },
     {250, 250},
     "Right"},
    {"inactive object skipped", [](Layout& l) { l.right->SetActive(false); }, {240, 240}, "Icon"},
    {"inactive parent hides its subtree", [](Layout& l) { l.panel->SetActive(false); }, {180, 180}, "Back"},
    {"inactive canvas skipped", [](Layout& l) { l.high->SetActive(false); }, {50, 50}, "Back"},
    {"object being destroyed skipped", [](Layout& l) { l.scene.Destroy(l.right); }, {240, 240}, "Icon"},
    {"group without blocksRaycasts lets its subtree through",
     [](Layout& l) { l.left->AddComponent<AlphaGroup>()->blocksRaycasts = false; },
     {180, 180},
     "Panel"},
    {"group on the canvas lets the whole canvas through",
     [](Layout& l) { l.high->AddComponent<AlphaGroup>()->blocksRaycasts = false; },
     {250, 250},
     "Back"},
    {"faded group still blocks",
     [](Layout& l) { l.left->AddComponent<AlphaGroup>()->alpha = 0; },
     {180, 180},
     "Icon"},
    {"equal orders: the later canvas is on top",
     [](Layout& l) { l.low->GetComponent<Canvas>()->sortingOrder = 1; },
     {50, 50},
     "Back"},
    {"text without an image is no target",
     [](Layout& l) {
         // Right keeps its rectangle but loses the Image, so Text alone must not catch the point.
         l.right->RemoveComponent(l.right->GetComponent<Image>());
         l.right->AddComponent<Text>();
     },
     {240, 240},
     "Icon"},
    {"a child outside its parent still catches",
     [](Layout& l) {
         // Icon moves to Left's corner plus 250, so it covers 350..450. The point (420, 420) is
         // then outside Left (100..300) and past Right, which ends at 400.
         l.icon->GetComponent<RectTransform>()->anchoredPosition = {250, 250};
     },
     {420, 420},
     "Icon"},
    {"a rect mask clips its children to its rect",
     [](Layout& l) {
         l.icon->GetComponent<RectTransform>()->anchoredPosition = {250, 250};
         // The mask cuts hits on Icon down to Left's 100..300, so (420, 420) falls through to
         // Panel.
         l.left->AddComponent<RectMask>();
     },
     {420, 420},
     "Panel"},
    {"off screen hits nothing", nullptr, {-1, 50}, "none"},
    {"above the screen hits nothing", nullptr, {50, 1001}, "none"},
};

TEST(HitTest, TopmostTargetByCanvasAndSiblingOrder) {
    for (const HitCase& c : kCases) {
        SCOPED_TRACE(c.title);
        // A new layout for each case, because the change functions alter it for good. An empty
        // function leaves the layout as built.
        Layout layout;
        if (c.change) c.change(layout);
        EXPECT_EQ(layout.NameAt(c.point), c.expected);
    }
}

TEST(HitTest, OnlyTheLiveCanvasesOfItsOwnSceneCatch) {
    Layout layout;
    Layout other;  // a second scene of the process, its layers sorted above
    // Both layouts use the same names, so the checks made after high is destroyed tell the scenes
    // apart: if the other scene were searched too, its Panel at order 9 would still answer.
    other.high->GetComponent<Canvas>()->sortingOrder = 9;
    EXPECT_EQ(layout.NameAt({50, 50}), "Panel");
    layout.scene.Destroy(layout.high);  // gone at the end of the frame, already out of reach
    EXPECT_EQ(layout.NameAt({50, 50}), "Back");
    layout.scene.FlushDestroyed();
    EXPECT_EQ(layout.NameAt({50, 50}), "Back");
    layout.scene.DestroyImmediate(layout.low);
    EXPECT_EQ(layout.NameAt({50, 50}), "none");
}

TEST(HitTest, NestedCanvasIsALayerOfItsOwn) {
    Layout layout;
    // A popup canvas inside the bottom layer but sorted above the top one.
    GameObject* popup = layout.scene.CreateObject("Popup", layout.low);
    // The popup competes with its own order 5 and not with the 0 of the canvas it sits in, so its
    // box (0..60) beats Panel. At (70, 70) the box has ended and Panel shows again.
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    layout.AddBox("PopupBox", popup, {{0, 0}, {60, 60}});
    EXPECT_EQ(layout.NameAt({30, 30}), "PopupBox");
    EXPECT_EQ(layout.NameAt({70, 70}), "Panel");
}

TEST(HitTest, FollowsScaledAndMovedParents) {
    Layout layout;
    // The pivot is the lower-left corner, so at half size Panel covers 0..300 and (350, 350)
    // misses it. The point (160, 160) maps to (320, 320) inside Panel, which only Right covers
    // among its children.
    layout.panel->SetLocalScale({0.5f, 0.5f, 1});  // a window mid-way through its open animation
    EXPECT_EQ(layout.NameAt({350, 350}), "Back");
    EXPECT_EQ(layout.NameAt({160, 160}), "Right");
    // Back to full size, so that the move is tested alone. Shifted by 300 in x, the point (480,
    // 180) maps to (180, 180) in Panel, where Icon lies.
    layout.panel->SetLocalScale(Vec3::One());
    layout.panel->SetLocalPosition({300, 0, 0});
    EXPECT_EQ(layout.NameAt({50, 50}), "Back");
    EXPECT_EQ(layout.NameAt({480, 180}), "Icon");
}

}  // namespace
