/*
 * Drives a recycling list on a headless platform with simulated finger and wheel input, and checks
 * which row objects exist, which index they show and where scrolling comes to rest. The fixture
 * builds a fresh scene from the JSON template for each test. A test calls Show to fill the list,
 * moves the pointer, and runs frames with Step or Advance before it reads the offset or the rows.
 * Binding a row writes bound, and pressing its button writes clicked. Pointer y grows upwards, so
 * the list area spans y 460 to 1460.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/RecyclingList.h"
#include "platform/uikit/ScrollRect.h"

namespace {

// A 1000-pixel-high list area in the middle of the 1080 x 1920 screen with 200-pixel rows
// (16 pixels apart, 16 from the top).
constexpr const char* kList = R"({"name": "Canvas", "components": [{"type": "canvas"},
  {"type": "rectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [{"name": "Scroll", "components": [
    {"type": "rectTransform", "sizeDelta": [1080, 1000]}, {"type": "image"},
    {"type": "scrollRect", "content": "content"}, {"type": "recyclingList", "template": "content/item"}],
    "children": [{"name": "content", "components": [
      {"type": "rectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}],
      "children": [{"name": "item", "components": [
        {"type": "rectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [-40, 200]},
        {"type": "image"}, {"type": "button"}]}]}]}]})";

class ScrollListTest : public ::testing::Test {
protected:
    ScrollListTest() {
        prototype = platform.templates.Parse(kList, "list");
        root = platform.scene->Instantiate(*prototype);
        scrollObject = root->Find("Scroll");
        scroll = scrollObject->GetComponent<engine::ScrollRect>();
        list = scrollObject->GetComponent<engine::RecyclingList>();
    }

    void Show(int count) {
        // The list reuses row objects for other indices, so each binding overwrites the row's
        // entry in bound and replaces its button listener. Without RemoveAllListeners a recycled
        // row would keep the listeners of the indices it showed before.
        list->Show(count, [this](engine::GameObject* row, int index) {
            bound[row] = index;
            if (auto* b = row->GetComponent<engine::Button>()) {
                b->RemoveAllListeners();
                b->AddListener([this, index] { clicked = index; });
            }
        });
    }
    // A finger pressed at y, moved by dy in `steps` frames, then lifted.
    void Drag(float y, float dy, int steps) {
        // The press gets a frame of its own before the finger moves. Distance per step sets the
        // speed at release: 600 pixels in 4 steps is 150 a frame, 1800 in 30 is only 60. The last
        // move already lands on the release point, so lifting adds no jump.
        platform.pointer.Press({540, y});
        platform.Step();
        for (int i = 1; i <= steps; ++i) {
            platform.pointer.Move({540, y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            platform.Step();
        }
        platform.pointer.Release({540, y + dy});
        platform.Step();
    }
    int Existing() const {
        int n = 0;
        for (const auto& r : list->Rows())
            if (r.object && r.object->ActiveSelf()) ++n;
        return n;
    }

    // Declared first, so it is destroyed last and outlives the prototype parsed through it. The
    // raw pointers below refer to objects in its scene, and the fixture does not delete them.
    engine::HeadlessPlatform platform{engine::HeadlessOptions{}};
    std::unique_ptr<engine::GameObject> prototype;
    engine::GameObject* root = nullptr;
    engine::GameObject* scrollObject = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RecyclingList* list = nullptr;
    std::map<engine::GameObject*, int> bound;
    int clicked = -1;
};

TEST_F(ScrollListTest, OnlyTheRowsInTheViewportExistAndAreNamedByIndex) {
    Show(100);
    EXPECT_LE(Existing(), 7);
    // Row i starts 16 + i * 216 pixels below the top: row 4 at 880, still inside the 1000-pixel
    // viewport, and row 9 at 1960, well outside it.
    EXPECT_NE(scrollObject->Find("content/item(0)"), nullptr);
    EXPECT_NE(scrollObject->Find("content/item(4)"), nullptr);
    EXPECT_EQ(scrollObject->Find("content/item(9)"), nullptr);
    EXPECT_EQ(bound[scrollObject->Find("content/item(3)")], 3);
    EXPECT_FALSE(scrollObject->Find("content/item")->ActiveSelf());
}

TEST_F(ScrollListTest, AListShownWhileItsWindowGrowsOpenFillsItsViewport) {
    // The list is filled while its scale is zero, when its size on screen is zero too. No frame
    // runs before the lookup of row 4, so the rows must not depend on a later Step.
    root->SetLocalScale({0, 0, 1});
    Show(100);
    root->SetLocalScale({1, 1, 1});
    EXPECT_NE(scrollObject->Find("content/item(4)"), nullptr);
    root->SetLocalScale({0.5f, 0.5f, 1});
    // At half scale a row takes 108 screen pixels, so 432 of them are 864 in the list's own units.
    // Row 1 ends at 432 and is gone; the view reaches down to 1864, so row 9, starting at 1960, is
    // the spare one below it.
    EXPECT_NEAR(scroll->ScrollBy({0, 432}).y, 432, 0.01);  // four rows of the half-sized list
    EXPECT_EQ(scrollObject->Find("content/item(1)"), nullptr);
    EXPECT_NE(scrollObject->Find("content/item(9)"), nullptr);
    EXPECT_EQ(scrollObject->Find("content/item(11)"), nullptr);
    EXPECT_NEAR(scroll->Offset().y, 432, 0.5);
}

TEST_F(ScrollListTest, DraggingRecyclesRowsAndPressesNothing) {
    Show(100);
    // Pressed on row 1, dragged upwards by 1800 pixels.
    Drag(1100, 1800, 30);
    platform.Advance(2);
    EXPECT_EQ(clicked, -1);
    EXPECT_GT(scroll->Offset().y, 1800);
    // The viewport's rows and one more on either side, however far it went.
    EXPECT_LE(list->Rows().size(), 8u);
    EXPECT_EQ(scrollObject->Find("content/item(0)"), nullptr);
    for (const auto& r : list->Rows()) {
        if (!r.object->ActiveSelf()) continue;
        EXPECT_EQ(r.object->Name(), "item(" + std::to_string(r.index) + ")");
    }
}

TEST_F(ScrollListTest, AFlickGlidesToRestInsideTheContent) {
    Show(20);
    Drag(700, 600, 4);
    // Taken right after the finger lifts, so further growth of the offset can come only from the
    // glide.
    float afterRelease = scroll->Offset().y;
    platform.Advance(0.2);
    EXPECT_GT(scroll->Offset().y, afterRelease);
    platform.Advance(5);
    EXPECT_EQ(scroll->Velocity().y, 0);
    // 20 rows of 216 and the padding, less the 1000-pixel viewport.
    EXPECT_LE(scroll->Offset().y, 20 * 216 - 16 + 16 - 1000 + 0.5f);
    // Pulls far past the top of the content; after three seconds the offset must be back at 0.
    Drag(1100, -9000, 3);
    platform.Advance(3);
    EXPECT_NEAR(scroll->Offset().y, 0, 0.01);
}

TEST_F(ScrollListTest, ATapWithoutMovingPressesTheRow) {
    Show(20);
    // Row 0 covers y 1244 to 1444, so 1400 hits it. Press and release come without a frame between
    // them, and the tap must still count.
    platform.pointer.Press({540, 1400});
    platform.pointer.Release({540, 1400});
    platform.Advance(0.1);
    EXPECT_EQ(clicked, 0);
}

TEST_F(ScrollListTest, TheWheelScrollsByItsStepAndAShortListStays) {
    Show(20);
    platform.pointer.Move({540, 960});
    platform.pointer.Scroll({0, -2});
    platform.Step();
    EXPECT_NEAR(scroll->Offset().y, 2 * scroll->wheelStep, 0.01);
    list->ScrollToTop();
    EXPECT_NEAR(scroll->Offset().y, 0, 0.01);
    // Three rows need 16 + 3 * 200 + 2 * 16 = 648 pixels, less than the viewport, so a drag must
    // leave the offset at 0.
    Show(3);
    Drag(1100, 600, 5);
    platform.Advance(1);
    EXPECT_NEAR(scroll->Offset().y, 0, 0.01);
    EXPECT_EQ(Existing(), 3);
}

}  // namespace
