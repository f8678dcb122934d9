#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ViewGame.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/RectTransform.h"
#include "progression/tips/GuideMgr.h"
#include "ui/windows/GuideWindow.h"
#include "ui/framework/WindowMgr.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorView.h"
#include "view/SpawnCenterView.h"
#include "view/SpawnNestView.h"

namespace {

// The tutorial on the real factory scene: the hand starts on the nest's animal and ends on
// the floor it asks for, as the player sees both on screen.
class GuidePointTest : public ViewGame {
protected:
    // The first floor is built: the scene's first new-floor view starts the tutorial.
    GuidePointTest() { Boot({{"FLOOR_LEVEL_1_1", 1}}); }
    bool GuideOpen() const {
        const auto& open = WindowMgr::Instance().OpenList();
        return std::find(open.begin(), open.end(), "GuideWindow") != open.end();
    }
    // Where a finger would touch the object, on screen.
    static engine::Vec2 OnScreen(const engine::GameObject* target) {
        const auto* collider = target->GetComponent<engine::Collider>();
        engine::Vec3 p = CameraViewMgr::Instance().Camera()->WorldToScreenPoint(
            target->TransformPoint(collider ? collider->center : engine::Vec3{}));
        return {p.x, p.y};
    }
    // The hand's start and end, on screen.
    static engine::Vec2 Start() { return FromCentre(GuideWindow::Instance()->startPos); }
    static engine::Vec2 Target() { return FromCentre(GuideWindow::Instance()->targetPos); }
    static engine::Vec2 FromCentre(engine::Vec3 p) { return {p.x + 540, p.y + 960}; }
    static FactoryView& View() { return *FactoryViewMgr::Instance().CurrentView(); }
};

void ExpectNear(engine::Vec2 a, engine::Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1) << what;
    EXPECT_NEAR(a.y, b.y, 1) << what;
}

TEST_F(GuidePointTest, TheHandMovesFromTheNestsAnimalToTheFirstEmptyFloor) {
    ASSERT_EQ(GuideMgr::Instance().GuideID(), 1);
    ASSERT_TRUE(GuideOpen());
    ExpectNear(Start(), OnScreen(View().SpawnCenterView->viewList[0]->ItemGo), "start on nest 0");
    ExpectNear(Target(), OnScreen(View().GetFloorViewWithID(1)->animalPoint), "target floor 1");
}

TEST_F(GuidePointTest, AtTheMergeStepTheHandPointsAtTheFloorWithTheSameCard) {
    ASSERT_EQ(Run("drag nest:0 floor:1"), "ok");
    ASSERT_EQ(GuideMgr::Instance().GuideID(), 2);
    EXPECT_FALSE(GuideOpen()) << "the next step starts afresh";
    Run("spawn-progress 12");
    Run("advance 0.5");
    ASSERT_TRUE(GuideOpen());
    ExpectNear(Target(), OnScreen(View().GetFloorViewWithID(1)->animalPoint), "target floor 1");
    EXPECT_EQ(Run("tap MainWindow/Root/Bottom/btnCollect"), "ok") << "the hand takes no finger";
}

}  // namespace
