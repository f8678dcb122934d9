#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "economy/SpawnNestInfo.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/RectTransform.h"
#include "progression/boosts/SignDate.h"
#include "refdata/tables/RefFloor.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorUI.h"
#include "view/FinishedProductView.h"
#include "view/FloorView.h"
#include "view/ProductView.h"

namespace {

// The whole game headless on the shipped content, driven as the console drives it.
class FactorySceneTest : public ::testing::Test {
protected:
    // The store lives in memory and the seed is fixed, so a test starts without saved floors and
    // draws the same random numbers on each run.
    FactorySceneTest() {
        AppOptions options;
        options.memoryStore = true;
        options.seed = 1;
        host_ = std::make_unique<GameHost>(options);
        RegisterAllCommands(console_, *host_);
    }
    // The floors have to be in the store by now. The three seconds let the start run its course
    // before a test looks at anything.
    void Boot() {
        host_->Boot();
        host_->Advance(3);
    }
    // Gives the last line a command prints, or an empty string when it prints nothing; earlier
    // lines are dropped.
    std::string Run(const std::string& line) {
        auto out = console_.Execute(line);
        return out.empty() ? std::string() : out.back();
    }
    // Floor numbers run on across factories, ten to each: Build(11, 2, 1) sets FLOOR_LEVEL_11_2
    // and FLOOR_CARD_ID_11_2 to 1. With card 0 no card key is written, so the floor has no animal
    // and makes no goods.
    void Build(int floorID, int factoryID, int card = 0) {
        std::string key = std::to_string(floorID) + "_" + std::to_string(factoryID);
        Run("store-set FLOOR_LEVEL_" + key + " int 1");
        if (card) Run("store-set FLOOR_CARD_ID_" + key + " int " + std::to_string(card));
    }
    FactoryViewMgr& Views() { return FactoryViewMgr::Instance(); }
    // Names of the shown sprites turned away from the camera: edge-on or seen from behind.
    std::vector<std::string> SpritesNotFacingTheCamera() {
        std::vector<std::string> turned;
        const engine::Camera* camera = engine::Camera::Main();
        // A missing camera yields an entry, so a comparison with the empty list fails instead of
        // passing with nothing checked.
        if (!camera) return {"no camera"};
        for (const auto& root : host_->Platform().scene->Roots()) CollectTurned(*root, *camera, turned);
        return turned;
    }
    static void CollectTurned(const engine::GameObject& node, const engine::Camera& camera,
                              std::vector<std::string>& turned) {
        // Hiding a parent hides all below it, so the walk stops here.
        if (!node.ActiveSelf()) return;
        if (node.GetComponent<engine::SpriteRenderer>()) {
            engine::Vec3 o = node.TransformPoint({0, 0, 0});
            // Subtracting the transformed origin removes the position and leaves the object's axes
            // as they lie in the world, scale included.
            engine::Vec3 up = node.TransformPoint({0, 1, 0}) - o, right = node.TransformPoint({1, 0, 0}) - o;
            // The cosine of the angle between a vector and a camera axis. A vector of no length
            // gives 0, so a sprite squashed flat is reported as turned.
            auto along = [](engine::Vec3 v, engine::Vec3 axis) {
                float length = v.Length();
                return length > 0 ? (v.x * axis.x + v.y * axis.y + v.z * axis.z) / length : 0.0f;
            };
            // 0.99 allows about 8 degrees. Both axes are tested because a sprite spun about one of
            // them keeps that one in line; a mirrored sprite gives -1 and is reported too.
            if (along(up, camera.Up()) < 0.99f || along(right, camera.Right()) < 0.99f)
                turned.push_back(node.Parent() ? node.Parent()->Name() + "/" + node.Name() : node.Name());
        }
        for (const engine::GameObject* child : node.Children()) CollectTurned(*child, camera, turned);
    }
    int Factory() { return FactoryMgr::Instance().CurFactoryID(); }

    // Declared before console_, so it is destroyed after it: the console's commands were
    // registered against this host.
    std::unique_ptr<GameHost> host_;
    Console console_;
};

TEST_F(FactorySceneTest, ASecondRequestDuringASlideIsDropped) {
    Build(1, 1);
    Build(11, 2);
    Boot();
    Send::SendMsg(SendType::NextFactory);
    Send::SendMsg(SendType::NextFactory);
    EXPECT_EQ(Factory(), 2);
    EXPECT_TRUE(Views().InChange());
    host_->Advance(0.5);
    EXPECT_FALSE(Views().InChange());
    EXPECT_EQ(Factory(), 2);
    EXPECT_FLOAT_EQ(Views().CurrentView()->ItemGO->LocalPosition().x, 0);
    EXPECT_EQ(Views().ViewOf(1), nullptr) << "the factory left is put away";
}

// The scene holds the factory on screen: one left is put away after its slide and made again
// from the model on return, so going back and forth leaves the scene about as large as it was.
TEST_F(FactorySceneTest, ComingBackRemakesTheFactoryFromTheModel) {
    Build(1, 1, 2);
    Build(11, 2, 1);
    Boot();
    std::size_t objects = 0;  // after the first trip, which leaves the second factory's goods in the pool
    for (int trip = 0; trip < 3; ++trip) {
        Send::SendMsg(SendType::NextFactory);
        host_->Advance(0.5);
        EXPECT_EQ(Views().ViewOf(1), nullptr);
        Send::SendMsg(SendType::PreFactory);
        host_->Advance(0.5);
        EXPECT_EQ(Views().ViewOf(2), nullptr);
        if (trip == 0) objects = host_->Platform().scene->ObjectCount();
    }
    FloorView* floor = Views().CurrentView()->GetFloorViewWithID(1);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->ItemGO->ActiveInHierarchy());
    EXPECT_NE(floor->animal, nullptr) << "the animal of the floor's card";
    // Goods and labels in flight come and go; a factory kept would be a hundred objects more.
    EXPECT_LT(host_->Platform().scene->ObjectCount(), objects + 20);
}

TEST_F(FactorySceneTest, FactoryChangeForTheFactoryShownChangesNothing) {
    Build(1, 1);
    Boot();
    FactoryView* view = Views().CurrentView();
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(Views().CurrentView(), view);
    // Asking for the factory on show gives null, so callers can't count on getting a view back.
    EXPECT_EQ(Views().CreateView(view->FactoryInfo, 1, false, false, nullptr), nullptr);
}

TEST_F(FactorySceneTest, ThePortalIsEnteredAndLeftWithoutASlide) {
    Build(1, 1);
    Boot();
    Send::SendMsg(SendType::ShowPortal);
    EXPECT_TRUE(FactoryMgr::Instance().InPortal);
    EXPECT_EQ(Run("get view.portal"), "true");
    // The world camera is off: the portal's own camera shows the arch, and nothing of the factory.
    const engine::Camera* eye = engine::Camera::Main();
    ASSERT_NE(eye, nullptr);
    const engine::GameObject* portal = Views().Portal("Portal_100");
    ASSERT_NE(portal, nullptr);
    engine::Vec2 screen = engine::Camera::ScreenSize();
    engine::Vec3 arch = eye->WorldToScreenPoint(portal->Position());
    // Only the arch's centre is tested, and it has to lie strictly inside the screen.
    EXPECT_TRUE(arch.x > 0 && arch.x < screen.x && arch.y > 0 && arch.y < screen.y);
    engine::Vec3 floor = eye->WorldToScreenPoint(Views().CurrentView()->ItemGO->Position());
    EXPECT_TRUE(floor.y < 0 || floor.y > screen.y) << "the factory stays out of the portal's view";
    Send::SendMsg(SendType::NextFactory);
    // The request is used up by leaving the portal: no slide starts, and the factory is still
    // number 1.
    EXPECT_FALSE(FactoryMgr::Instance().InPortal);
    EXPECT_FALSE(Views().InChange());
    EXPECT_EQ(Factory(), 1);
    EXPECT_EQ(Run("get view.portal"), "false");
    EXPECT_NE(engine::Camera::Main(), eye) << "the world camera again";
}

TEST_F(FactorySceneTest, GoodsFollowTheirProductsExactly) {
    Build(1, 1, 1);
    Boot();
    host_->Advance(2.3);
    FloorView* floor = Views().CurrentView()->GetFloorViewWithID(1);
    ASSERT_FALSE(floor->productUseList.empty());
    for (ProductView* good : floor->productUseList) {
        engine::Vec3 a = floor->startPoint->Position(), b = floor->targetPoint->Position();
        // A straight line from start to target: at Progress 0.25 the good is a quarter of the way.
        // Height is left out of the comparison.
        engine::Vec3 want = a + (b - a) * good->ProductInfo->Progress;
        EXPECT_NEAR(good->ItemGO->Position().x, want.x, 1e-4);
        EXPECT_NEAR(good->ItemGO->Position().z, want.z, 1e-4);
    }
}

// The sprites are flat: one turned edge-on to the camera does not show at all. A good rolls
// off its belt as big as it rode it.
TEST_F(FactorySceneTest, EverySpriteFacesTheCameraAndAGoodKeepsItsSizeOffTheBelt) {
    // Length in the world of one unit of the art's own x axis, so the scales of all its parents
    // count. Without a sprite it is 0, which the check on belt catches.
    auto artWidth = [](engine::GameObject* good) {
        const auto* sprite = good->GetComponentInChildren<engine::SpriteRenderer>();
        const engine::GameObject* art = sprite ? sprite->gameObject() : nullptr;
        return art ? (art->TransformPoint({1, 0, 0}) - art->TransformPoint({0, 0, 0})).Length() : 0.0f;
    };
    for (int factory = 1; factory <= 3; ++factory) Build((factory - 1) * 10 + 1, factory, 1);
    Boot();
    for (int factory = 1; factory <= 3; ++factory) {
        // Takes effect at once, without a slide to wait for, so the view can be read on the next
        // line.
        FactoryMgr::Instance().SetCurFactoryID(factory);
        FactoryView* view = Views().CurrentView();
        FloorView* floor = view->GetFloorViewWithID((factory - 1) * 10 + 1);
        ASSERT_NE(floor, nullptr);
        // Goods come and go, so this steps until one is on the chute and one on the belt at the
        // same moment. The limit of 600 steps, ten seconds, turns a stalled factory into a failed
        // check instead of an endless loop.
        for (int step = 0; step < 600 && (view->finishList.empty() || floor->productUseList.empty()); ++step)
            host_->Advance(1.0f / 60, 60);
        ASSERT_FALSE(view->finishList.empty()) << "factory " << factory << ": a good on the chute";
        ASSERT_FALSE(floor->productUseList.empty()) << "factory " << factory << ": a good on the belt";
        EXPECT_EQ(SpritesNotFacingTheCamera(), std::vector<std::string>{}) << "factory " << factory;
        float belt = 0;
        for (ProductView* good : floor->productUseList) belt = std::max(belt, artWidth(good->ItemGO));
        ASSERT_GT(belt, 0) << "factory " << factory;
        // The ratio to the widest good on the belt may be off by 0.15, which leaves room for the
        // smaller wool.
        for (FinishedProductView* good : view->finishList)  // wool rolls a tenth smaller
            EXPECT_NEAR(artWidth(good->gameObject()) / belt, 1, 0.15) << "factory " << factory;
    }
}

// The goods roll down the chute's middle: no floor's room or panel may cover it.
TEST_F(FactorySceneTest, TheRoomsAndPanelsOfEveryFloorLeaveTheChuteInView) {
    constexpr float kChuteInView = 0.55f;  // half the width seen between the columns
    auto nearest = [](const engine::GameObject& object, engine::Vec2 size, engine::Vec2 pivot, float unit) {
        float left = -pivot.x * size.x * unit, right = (1 - pivot.x) * size.x * unit;
        float a = object.TransformPoint({left, 0, 0}).x, b = object.TransformPoint({right, 0, 0}).x;
        return a * b <= 0 ? 0.0f : std::min(std::fabs(a), std::fabs(b));
    };
    for (int floor = 1; floor <= 10; ++floor) Build(floor, 1, 1);
    Boot();
    FactoryView* view = Views().CurrentView();
    ASSERT_EQ(view->floorViewDic.size(), 10u);
    for (auto& [id, floor] : view->floorViewDic) {
        engine::GameObject* room = floor->ItemGO->Find("road/room");
        engine::GameObject* panel = floor->ItemGO->Find("road/productLineUI/Canvas");
        ASSERT_TRUE(room && panel) << "floor " << id;
        const auto& art = *room->GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_GE(nearest(*room, art.size, art.pivot, 0.01f), kChuteInView) << "floor " << id << "'s room";
        const auto* rect = panel->GetComponent<engine::RectTransform>();
        EXPECT_GE(nearest(*panel, rect->sizeDelta, rect->pivot, 1), kChuteInView)
            << "floor " << id << "'s panel";
    }
}

TEST_F(FactorySceneTest, AnUpgradeThrowsTheCoinBurstARefusedOneDoesNot) {
    // Enough for the step from level 1 to 2 and no more, so one test sees both a paid and a
    // refused upgrade.
    Run("store-set Gold string 200");
    Build(1, 1, 1);
    Boot();
    FloorUI& panel = *Views().CurrentView()->GetFloorViewWithID(1)->floorUI;
    ASSERT_NE(panel.psCoin, nullptr);
    panel.OnUpgrade();
    EXPECT_EQ(Run("get floor.1.level"), "2");
    EXPECT_TRUE(panel.psCoin->IsPlaying());
    // The first burst has to be over, or it would be taken for one thrown by the refused upgrade.
    host_->Advance(1);
    EXPECT_FALSE(panel.psCoin->IsPlaying());
    panel.OnUpgrade();  // level 3 costs more than is left
    EXPECT_EQ(Run("get floor.1.level"), "2");
    EXPECT_FALSE(panel.psCoin->IsPlaying());
}

TEST_F(FactorySceneTest, ANewFloorPopsUpAndAFloorPutAwayMidPopComesBackWhole) {
    Run("store-set Gold string 1000000000");
    Build(1, 1, 1);
    Build(11, 2);
    // Today's sign-in was offered already: its window would cover the unlock button.
    host_->Platform().store->SetString(SaveKey::kSignOfferedDate, SignDate::Text(SignDate::Today()));
    Boot();
    ASSERT_EQ(Run("unlock 2"), "ok");
    host_->Advance(0.1);
    engine::GameObject* road = Views().CurrentView()->GetFloorViewWithID(2)->ItemGO->Find("road");
    ASSERT_NE(road, nullptr);
    EXPECT_LT(road->LocalScale().x, 0.9f);
    Send::SendMsg(SendType::NextFactory);
    host_->Advance(0.5);
    Send::SendMsg(SendType::PreFactory);
    host_->Advance(0.5);
    road = Views().CurrentView()->GetFloorViewWithID(2)->ItemGO->Find("road");
    EXPECT_FLOAT_EQ(road->LocalScale().x, 1);
    ASSERT_EQ(Run("unlock 3"), "ok");
    host_->Advance(1.5);
    engine::GameObject* third = Views().CurrentView()->GetFloorViewWithID(3)->ItemGO->Find("road");
    EXPECT_FLOAT_EQ(third->LocalScale().x, 1);
}

// Every factory template: a good dropped off the end of each of its ten belts rolls into the
// collector, and each one adds hatch progress.
TEST_F(FactorySceneTest, GoodsFromEveryFloorOfEveryFactoryReachTheCollector) {
    for (int factory = 1; factory <= 12; ++factory)
        for (int floor = 1; floor <= 10; ++floor) Build((factory - 1) * 10 + floor, factory);
    Boot();
    for (int factory = 1; factory <= 12; ++factory) {
        FactoryMgr::Instance().SetCurFactoryID(factory);
        host_->Advance(0.1);
        FactoryView* view = Views().CurrentView();
        ASSERT_EQ(view->FactoryInfo->FactoryID, factory);
        ASSERT_EQ(view->floorViewDic.size(), 10u) << "factory " << factory;
        for (auto& [id, floor] : view->floorViewDic) {
            std::string goods = std::string(EnumName(floor->FloorInfo->RefFloor->ProductType)) + "_1";
            floor->RecycleProduct(goods, floor->targetPoint->Position());
        }
        EXPECT_EQ(view->finishList.size(), 10u) << "factory " << factory;
        // The top floor's good rolls 25 units at 1.75 units a second.
        host_->Advance(17, 15);
        EXPECT_TRUE(view->finishList.empty())
            << "factory " << factory << ": " << view->finishList.size() << " left";
    }
}

// A good off its belt falls under the world's gravity without the solver and lands on the
// chute's top, where the solver would have laid it; a good rolled in the solver lies there too.
TEST_F(FactorySceneTest, AGoodFallsOntoTheChutesTopWithoutTheSolver) {
    for (int floor = 1; floor <= 10; ++floor) Build(floor, 1);
    Boot();
    FactoryView* view = Views().CurrentView();
    FloorView* floor = view->GetFloorViewWithID(3);
    ASSERT_NE(floor, nullptr);
    engine::GameObject* chute = view->ItemGO->Find("Chute");
    ASSERT_NE(chute, nullptr);
    auto* box = chute->GetComponent<engine::Collider>();
    // Half the box's height above its centre. This holds while the chute is neither tilted nor
    // scaled in height, as the size is used unscaled.
    float top = chute->TransformPoint(box->center).y + box->size.y * 0.5f;
    floor->RecycleProduct("Egg_1", floor->targetPoint->Position());
    ASSERT_EQ(view->finishList.size(), 1u);
    FinishedProductView* good = view->finishList.front();
    float radius = good->m_collider->radius;
    // By the time free fall begins the good is 0.25 below the belt's end.
    float start = floor->targetPoint->Position().y - 0.25f;
    host_->Advance(0.25 + 0.2);
    // Carried holds during both the fall and the ride, Riding only once the good has landed; after
    // the hand-over to the solver Carried is false.
    ASSERT_TRUE(good->Carried());
    EXPECT_FALSE(good->Riding()) << "still falling";
    EXPECT_FALSE(good->m_collider->Enabled()) << "a falling good is out of the physics world";
    // 0.2 s of free fall is 0.5 × 9.81 × 0.04, about 0.196, so the good should be some 0.446 below
    // the belt's end.
    EXPECT_NEAR(good->gameObject()->Position().y, start - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
    host_->Advance(1);
    ASSERT_TRUE(good->Riding());
    // A resting ball has its centre one radius above the surface.
    EXPECT_NEAR(good->gameObject()->Position().y, top + radius, 1e-3f);
    // Handed back to the solver near the collector, it rolls on at the same height.
    for (int frame = 0; frame < 60 * 10 && good->Carried(); ++frame) host_->Advance(1.0 / 60);
    // Tells the two ways out of the loop apart: handed over, or ten seconds gone by.
    ASSERT_FALSE(good->Carried());
    ASSERT_EQ(view->finishList.size(), 1u);
    host_->Advance(2.0 / 60);
    // Looser than the 1e-3 above, because the solver has moved the good for two frames by now.
    EXPECT_NEAR(good->gameObject()->Position().y, top + radius, 0.01f) << "no jump at the hand-over";
}

// On the flat chute a good rolls at 1.75 units a second without the solver, and the solver
// takes it back for the collector.
TEST_F(FactorySceneTest, AGoodRidesTheChuteAtItsSpeedAndIsCollected) {
    for (int floor = 1; floor <= 10; ++floor) Build(floor, 1);
    Boot();
    FactoryView* view = Views().CurrentView();
    // The tenth floor is farthest from the collector, so its good stays on the chute long enough
    // to be timed.
    FloorView* top = view->GetFloorViewWithID(10);
    ASSERT_NE(top, nullptr);
    top->RecycleProduct("Egg_1", top->targetPoint->Position());
    ASSERT_EQ(view->finishList.size(), 1u);
    FinishedProductView* good = view->finishList.front();
    // Two seconds cover the drop from the belt and the landing, so only the ride is measured after
    // this.
    host_->Advance(2);
    ASSERT_TRUE(good->Riding());
    EXPECT_FALSE(good->m_collider->Enabled()) << "a riding good is out of the physics world";
    float z = good->gameObject()->Position().z;
    host_->Advance(1);
    // The way to the collector runs towards smaller z, hence the minus.
    EXPECT_NEAR(good->gameObject()->Position().z, z - 1.75f, 0.05f);
    // Brings the total to 17 seconds, enough for the top floor's good to roll the full length and
    // be collected.
    host_->Advance(14);
    EXPECT_TRUE(view->finishList.empty());
}

}  // namespace
