/*
 * Flies the reward bonus over a busy factory and samples its path, counting each time the bonus or
 * its caption overlaps a visible button. Screen rectangles are the common measure: overlay
 * elements give theirs directly, while those on a world canvas are projected through the main
 * camera first. Buttons are collected afresh at each sample, since both the bonus and the scene
 * can move. The first flight must run to its end before the second Show is checked for a missing
 * caption.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/FactoryMgr.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/RectTransform.h"
#include "support/ViewGame.h"
#include "ui/hud/FlyRewardProxy.h"
#include "ui/hud/MainWindow.h"

namespace {

// Six built floors with their price buttons, the whole heads-up display up.
ViewGame::Keys BusyFactory() {
    ViewGame::Keys keys = {{"GUIDE_ID", 3}};
    for (int id = 1; id <= 6; ++id) {
        keys.push_back({"FLOOR_LEVEL_" + std::to_string(id) + "_1", 3});
        keys.push_back({"FLOOR_CARD_ID_" + std::to_string(id) + "_1", 1});
    }
    return keys;
}

class FlyBonusTest : public ViewGame {
protected:
    engine::Vec2 Screen() const { return {1080, 1920}; }

    // A world canvas's rect seen through the camera: the bounds of its projected corners.
    static engine::Rect WorldRect(const engine::GameObject& o, engine::Vec2 screen) {
        // The caller must have found a world canvas for the object, because the pointer is used
        // without a check here. The rectangle is in the canvas's own units until TransformPoint
        // takes it to the world.
        const engine::Canvas* canvas = engine::Canvas::WorldCanvasOf(&o);
        const engine::Camera* camera = engine::Camera::Main();
        engine::Rect r = o.GetComponent<engine::RectTransform>()->ScreenRect(screen);
        // The bounds start inside out, so the first projected corner replaces both lo and hi. All
        // four corners are needed: under a tilted or perspective camera, the projected min and max
        // corners alone need not span the shape.
        engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (engine::Vec2 c :
             {r.min, r.Max(), engine::Vec2{r.min.x, r.Max().y}, engine::Vec2{r.Max().x, r.min.y}}) {
            engine::Vec3 at =
                camera->WorldToScreenPoint(canvas->gameObject()->TransformPoint({c.x, c.y, 0}), screen);
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
        return {lo, hi - lo};
    }
    // Every button on show, in screen pixels, but the bonus's own.
    std::vector<engine::Rect> Buttons(const engine::GameObject* bonus) {
        std::vector<engine::Rect> out;
        std::vector<engine::Button*> buttons;
        for (const auto& root : host.Platform().scene->Roots()) {
            buttons.clear();
            root->GetComponentsInChildren(buttons);
            for (const engine::Button* b : buttons) {
                const engine::GameObject* o = b->gameObject();
                // The bonus carries a button of its own, which would overlap it at every sample.
                // Inactive buttons and those without a rectangle are left out too, as they have no
                // place on screen to cover.
                if (o == bonus->Find("Button") || !o->ActiveInHierarchy() ||
                    !o->GetComponent<engine::RectTransform>())
                    continue;
                // Skipped by name, so an overlap with an object called EmptyClose never counts.
                if (o->Name() == "EmptyClose") continue;
                out.push_back(engine::Canvas::WorldCanvasOf(o)
                                  ? WorldRect(*o, Screen())
                                  : o->GetComponent<engine::RectTransform>()->ScreenRect(Screen()));
            }
        }
        return out;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: with x
        // from 0 to 100 and from 100 to 200, 100 < 100 is false.
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    }
};

// Followed through its whole stay, the bonus and its caption never lie over a button.
TEST_F(FlyBonusTest, TheBonusKeepsClearOfEveryButtonAndTheFirstOneSaysWhatItIs) {
    Boot(BusyFactory());
    Run("close SignWindow");
    Run("advance 1");
    FlyRewardProxy& fly = *MainWindow::Instance()->flyRewardProxy;
    fly.Show();
    ASSERT_TRUE(fly.IsShown());
    ASSERT_NE(fly.caption, nullptr);
    EXPECT_TRUE(fly.caption->ActiveSelf());
    int covered = 0;
    // At most 140 steps of 0.25, so 35 seconds of game time. The loop normally ends when the bonus
    // hides itself; if it never does, the IsShown check after the loop fails instead of the test
    // hanging.
    for (int step = 0; step < 140 && fly.IsShown(); ++step) {
        Run("advance 0.25");
        for (const engine::GameObject* part : {fly.ItemGO, fly.caption}) {
            engine::Rect r = part->GetComponent<engine::RectTransform>()->ScreenRect(Screen());
            // Counts overlapping pairs per sample, so one button covered by both parts for three
            // samples adds 6. Only zero matters to the test.
            for (const engine::Rect& b : Buttons(fly.ItemGO)) covered += Overlap(r, b) ? 1 : 0;
        }
    }
    EXPECT_EQ(covered, 0);
    // Once it has gone, later ones fly without the caption.
    EXPECT_FALSE(fly.IsShown());
    fly.Show();
    EXPECT_FALSE(fly.caption->ActiveSelf());
}

}  // namespace
