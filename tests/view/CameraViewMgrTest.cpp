/*
 * Boots the game headless on a chosen set of saved floors and screen size, then checks how the
 * world camera is sized, how far it scrolls and when it gives up control. Input comes in as
 * console drags, sent messages or a hand-driven pointer; frames are run with Advance or Step, and
 * the results are read from the camera, its manager or the game's values. One parameterised group
 * also walks the factory's object tree, projecting what is drawn to screen x to prove that it fits
 * the width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ViewGame.h"
#include "frame/core/IUiPort.h"
#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/Canvas.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"
#include "view/AnimalMergeInput.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"

namespace {

class CameraViewMgrTest : public ViewGame {
protected:
    // Floors 1..n of the first factory built.
    static Keys Floors(int n) {
        Keys keys;
        for (int i = 1; i <= n; ++i) keys.emplace_back("FLOOR_LEVEL_" + std::to_string(i) + "_1", 1);
        return keys;
    }
    CameraViewMgr& Mgr() { return CameraViewMgr::Instance(); }
};

struct ScreenCase {
    int width, height;
    float size;
};

class CameraScreenTest : public CameraViewMgrTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraScreenTest, OnlyVeryTallScreensGetTheNarrowSize) {
    Boot({}, GetParam().width, GetParam().height);
    ASSERT_NE(Mgr().Camera(), nullptr);
    EXPECT_FLOAT_EQ(Mgr().Camera()->orthographicSize, GetParam().size);
    // Holds for the 9.2 cases too: the narrow size goes to the camera alone, while fieldView stays
    // at 8.7.
    EXPECT_FLOAT_EQ(Mgr().fieldView, 8.7f) << "the scene's own size is kept";
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScreenTest,
                         ::testing::Values(ScreenCase{1080, 2400, 9.2f}, ScreenCase{1080, 2160, 9.2f},
                                           ScreenCase{1080, 1920, 8.7f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Screen x of the left and right ends of what an object draws, if it draws anything.
struct Span {
    // The ends start inverted, so the first point added replaces both; a span is meaningful only
    // after Add has run.
    float left = 1e9f, right = -1e9f;
    void Add(const engine::Camera& camera, const engine::GameObject& o, float x0, float x1, float y) {
        for (float x : {x0, x1}) {
            float at = camera.WorldToScreenPoint(o.TransformPoint({x, y, 0})).x;
            left = std::min(left, at);
            right = std::max(right, at);
        }
    }
};

const engine::GameObject* WorldCanvasOf(const engine::GameObject* o) {
    // The search starts at the object itself and passes over canvases that are not world ones, so
    // the nearest world canvas wins.
    for (; o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->IsWorld()) return o;
    return nullptr;
}

bool Draws(const engine::GameObject& o, Span& span, const engine::Camera& camera) {
    engine::Vec2 screen = engine::Camera::ScreenSize();
    if (const auto* r = o.GetComponent<engine::SpriteRenderer>(); r && r->sprite) {
        // Sprite sizes count 100 to a world unit and the pivot is a fraction of the width: 200
        // wide with pivot.x 0.25 spans -0.5 to 1.5 around the object.
        engine::Vec2 size = r->sprite->size * 0.01f;
        span.Add(camera, o, -r->sprite->pivot.x * size.x, (1 - r->sprite->pivot.x) * size.x, 0);
        return true;
    }
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const engine::GameObject* canvas = WorldCanvasOf(&o);
    if (!rect || !canvas || !(o.GetComponent<engine::Image>() || o.GetComponent<engine::Text>()))
        return false;
    engine::Rect box = rect->ScreenRect(screen);
    // The box is in the canvas's own space, so the canvas's transform, not the element's, takes it
    // to the world.
    span.Add(camera, *canvas, box.min.x, box.Max().x, box.min.y);
    return true;
}

void CheckInside(const engine::GameObject& o, const engine::Camera& camera, const std::string& path) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.ActiveInHierarchy()) return;
    std::string here = path + "/" + o.Name();
    Span span;
    // The ground runs on past the screen's sides on purpose.
    if (o.Name() != "ground" && Draws(o, span, camera)) {
        EXPECT_GE(span.left, 0) << here;
        EXPECT_LE(span.right, engine::Camera::ScreenSize().x) << here;
    }
    // Children are visited even below the ground or an object that draws nothing.
    for (const engine::GameObject* child : o.Children()) CheckInside(*child, camera, here);
}

TEST_P(CameraScreenTest, EveryFloorPanelNestAndTheCollectorFitTheWidth) {
    Keys keys = Floors(9);  // and the tenth one's unlock sign
    for (int i = 1; i <= 9; ++i) keys.emplace_back("FLOOR_CARD_ID_" + std::to_string(i) + "_1", 32);
    Boot(keys, GetParam().width, GetParam().height);
    const FactoryView* view = FactoryViewMgr::Instance().CurrentView();
    ASSERT_NE(view, nullptr);
    CheckInside(*view->ItemGO, *Mgr().Camera(), "");
}

struct HighestCase {
    int floors;
    float above;  // highest − defaultPos.z
    bool closest;
};

class CameraHighestTest : public CameraViewMgrTest, public ::testing::WithParamInterface<HighestCase> {};

TEST_P(CameraHighestTest, HighestFollowsTheUnlockedFloors) {
    int changes = 0;
    // Registered before Boot, because the message goes out on the first frame and would otherwise
    // be missed.
    Send::RegisterMsg(SendType::CameraClosetChange, this, [&changes](const MsgArgs&) { ++changes; });
    Boot(Floors(GetParam().floors));
    EXPECT_NEAR(Mgr().highest - Mgr().defaultPos.z, GetParam().above, 1e-4f);
    EXPECT_EQ(Mgr().IsClosest(), GetParam().closest);
    EXPECT_EQ(changes, GetParam().closest ? 1 : 0) << "sent once, on the first frame";
    // The handler holds a reference to the local counter, so it must go before the test returns.
    // The checks above are EXPECTs for that reason: a failing one still reaches this line.
    Send::UnregisterMsg(SendType::CameraClosetChange, this);
}

// The expected height is 2.4 for each floor plus one more: 2 floors give 3 × 2.4 = 7.2. The
// six-floor case gives 7 × 2.4 = 16.8 and a further 1.75.
INSTANTIATE_TEST_SUITE_P(Floors, CameraHighestTest,
                         ::testing::Values(HighestCase{1, 4.8f, false}, HighestCase{2, 7.2f, true},
                                           HighestCase{5, 14.4f, true}, HighestCase{6, 16.8f + 1.75f, true}),
                         [](const auto& info) { return std::to_string(info.param.floors) + "Floors"; });

TEST_F(CameraViewMgrTest, LastLockFloorClearsClosestAndAFactoryChangeSetsItAgain) {
    Boot(Floors(3));
    ASSERT_TRUE(Mgr().IsClosest());
    Send::SendMsg(SendType::CameraToLastLockFloor);
    host.Advance(0.1);
    EXPECT_FALSE(Mgr().IsClosest());
    Send::SendMsg(SendType::FactoryChange);
    host.Advance(0.1);
    EXPECT_TRUE(Mgr().IsClosest());
    EXPECT_EQ(Mgr().Camera()->Position(), Mgr().defaultPos);
}

TEST_F(CameraViewMgrTest, ADragOnTheWorldScrollsWithinTheStack) {
    Boot(Floors(6));
    engine::Camera* camera = Mgr().Camera();
    float start = Mgr().defaultPos.z;
    float top = Mgr().highest - 2 * Mgr().perFloorHeight;
    // Screen y grows upwards, so 1300 to 1000 is a downward drag of 300. It is short enough that
    // two of them stay below the upper limit; otherwise the doubled distance checked next would
    // not hold.
    Run("drag 540,1300 540,1000");
    float moved = camera->Position().z - start;
    EXPECT_GT(moved, 0) << "dragging down shows the floors above";
    Run("drag 540,1300 540,1000");
    EXPECT_NEAR(camera->Position().z - start, 2 * moved, 1e-3f) << "the scene follows the finger";
    // Four drags of 1200 overshoot the limit on purpose, so the exact stop shows the clamp at
    // work; the five opposite ones do the same at the bottom.
    for (int i = 0; i < 4; ++i) Run("drag 540,1500 540,300");
    EXPECT_NEAR(camera->Position().z, top, 1e-4f) << "stops with the next floor to build in view";
    host.Advance(0.1);
    EXPECT_FALSE(Mgr().IsClosest());
    for (int i = 0; i < 5; ++i) Run("drag 540,300 540,1500");
    EXPECT_NEAR(camera->Position().z, start, 1e-4f);
    host.Advance(0.1);
    EXPECT_TRUE(Mgr().IsClosest());
    Send::SendMsg(SendType::CameraToLastLockFloor);
    host.Advance(1);
    EXPECT_NEAR(camera->Position().z, top, 1e-3f) << "the new-floor button glides up to the top";
    // The same 300 drag reversed must lower the camera by the distance measured first, which fails
    // if the glide still pulls on it.
    Run("drag 540,1000 540,1300");
    EXPECT_NEAR(camera->Position().z, top - moved, 1e-3f) << "and the finger takes it from there at once";
}

TEST_F(CameraViewMgrTest, ADragFromAnAnimalMergesWithoutScrolling) {
    Boot(Floors(3));
    float start = Mgr().Camera()->Position().z;
    Run("drag nest:0 floor:1");
    EXPECT_EQ(Int("floor.1.card"), 1);
    EXPECT_FLOAT_EQ(Mgr().Camera()->Position().z, start);
}

// Stands in for the real port and reports another window as open, whatever is opened or closed.
struct OtherWindowOpen : IUiPort {
    void OpenWindow(const std::string&) override {}
    void CloseWindow(const std::string&) override {}
    void CloseGroupWindow(int) override {}
    bool HasOtherWindow() const override { return true; }
};

TEST_F(CameraViewMgrTest, NoDragWhileAFeatureWindowIsOpenOrTheCameraIsOff) {
    Boot(Floors(1));
    OtherWindowOpen shop;
    IUiPort* real = UiPort::Get();
    // The port now points at a local object, so the real one has to be put back before the test
    // ends.
    UiPort::Set(&shop);
    EXPECT_FALSE(Mgr().CanCtrl());
    Run("drag nest:0 floor:1");
    EXPECT_EQ(Int("floor.1.card"), 0);
    UiPort::Set(real);
    Mgr().ShowCamera(false);
    EXPECT_FALSE(Mgr().CanCtrl());
    Run("drag nest:0 floor:1");
    EXPECT_EQ(Int("floor.1.card"), 0);
    Mgr().ShowCamera(true);
    // The same drag now succeeds, which shows that the two before failed for lack of control and
    // not for lack of an animal in the nest.
    Run("drag nest:0 floor:1");
    EXPECT_EQ(Int("floor.1.card"), 1);
}

TEST_F(CameraViewMgrTest, AWindowOpeningMidDragSendsTheAnimalHome) {
    Boot(Floors(1));
    engine::HeadlessPlatform& p = host.Platform();
    // Projecting the nest's world position keeps the press on it whatever the camera's size.
    engine::Vec3 nest = Mgr().Camera()->WorldToScreenPoint({-2.475f, 0.5f, -3.2f});
    p.pointer.Press({nest.x, nest.y});
    // Pointer changes are followed by a step, so the press is handled before the window opens.
    p.Step();
    ASSERT_TRUE(Mgr().MergeInput()->IsCarrying());
    OtherWindowOpen tip;
    IUiPort* real = UiPort::Get();
    UiPort::Set(&tip);
    p.pointer.Move({nest.x + 200, nest.y + 300});
    p.Step();
    EXPECT_FALSE(Mgr().MergeInput()->IsCarrying());
    // The real port is back before the release, so the drop happens with control restored and must
    // still leave the animal in its nest.
    UiPort::Set(real);
    p.pointer.Release({nest.x + 200, nest.y + 300});
    p.Step();
    EXPECT_EQ(Int("nest.1.0.card"), 1);
}

}  // namespace
