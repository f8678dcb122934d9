/*
 * Exercises the physics world through the headless platform: falling and resting bodies,
 * teleports, triggers, raycasts and components read from templates. Most tests place boxes and
 * balls with the PhysicsWorld helpers, advance simulated time and compare poses with values worked
 * out by hand. Trigger tests collect callbacks on the way, and raycast tests query the world
 * directly, without a step in between. Two tests build their own platform, since they need a
 * separate world or only its template parser.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsWorld.h"
#include "platform/core/LayerMask.h"
#include "platform/core/RingLogSink.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TemplateLibrary.h"

using namespace engine;

namespace {

TEST_F(PhysicsWorld, BallFallsAndRestsOnAStaticBox) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0 and a ball of radius 0.25 must
    // come to rest at 0.25.
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = Ball("ball", {0, 3, 0}, 0.25f);
    Seconds(0.25);
    EXPECT_LT(ball->Position().y, 3.0f);
    EXPECT_LT(BodyOf(ball)->Velocity().y, -1.0f);
    // Falling the 2.75 to the ground takes about 0.75 seconds. The rest of the time lets the
    // bounces die out before the velocity is compared with zero.
    Seconds(3);
    EXPECT_NEAR(ball->Position().y, 0.25f, 0.05f);
    EXPECT_NEAR(BodyOf(ball)->Velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsWorld, VelocityWithoutGravityMovesInAStraightLine) {
    GameObject* ball = Ball("ball", {1, 2, 3});
    BodyOf(ball)->SetUseGravity(false);
    BodyOf(ball)->SetVelocity({0, 0, -1.75f});
    Seconds(1);
    EXPECT_NEAR(ball->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(ball->Position().z, 3.0f - 1.75f, 0.01f);
}

TEST_F(PhysicsWorld, CodeMovingAnObjectTeleportsItsBody) {
    // A moving body: the step has just written its pose, and nothing read it before the move
    // (a pooled good taken again right after it was collected).
    GameObject* ball = Ball("ball", {0, 0, 0});
    BodyOf(ball)->SetUseGravity(false);
    BodyOf(ball)->SetVelocity({0, 0, -1});
    Seconds(0.1);
    // The move must win over the pose the last step wrote, while the velocity is kept: in the next
    // 0.1 seconds the ball goes on from z = 7 to about 6.9.
    ball->SetPosition({5, 6, 7});
    Seconds(0.1);
    EXPECT_NEAR(ball->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(ball->Position().z, 7.0f - 0.1f, 0.02f);
}

// The object drives the body here and not the other way round, so the positions are compared
// exactly, without a tolerance.
TEST_F(PhysicsWorld, KinematicBodyFollowsItsObjectAndIgnoresGravity) {
    GameObject* pusher = Box("pusher", {0, 1, 0}, {1, 1, 1});
    pusher->AddComponent<Body>()->SetKinematic(true);
    Seconds(0.5);
    EXPECT_EQ(pusher->Position().y, 1.0f);
    pusher->SetPosition({2, 1, 0});
    Seconds(0.1);
    EXPECT_EQ(pusher->Position().x, 2.0f);
}

TEST_F(PhysicsWorld, FixedStepsMakeTheSameRunAtAnyFrameRate) {
    GameObject* ball = Ball("ball", {0, 5, 0});
    Seconds(1, 30);
    Vec3 at30 = ball->Position();
    // The ball is put back twice. The Simulate call makes the body take over the teleport, but it
    // may also move the ball and give it speed, so position and velocity are set again to start
    // the second run from the same state.
    ball->SetPosition({0, 5, 0});
    BodyOf(ball)->SetVelocity({});
    platform.physics.Simulate();  // the teleport lands
    ball->SetPosition({0, 5, 0});
    BodyOf(ball)->SetVelocity({});
    Seconds(1, 60);
    EXPECT_NEAR(ball->Position().y, at30.y, 0.02f);
    // There is no ground, so one second of free fall from 5 ends near 5 - 4.905 = 0.095. The
    // tolerance leaves room for the error of stepping.
    EXPECT_NEAR(at30.y, 5 - 0.5f * 9.81f, 0.1f);
}

// Two worlds built alike end bit for bit alike.
TEST(PhysicsDeterminism, SameSceneSameResult) {
    // Each call builds a whole platform of its own, so the runs share no world. The ground is
    // tilted and the balls start in three columns 0.3 apart, less than their 0.4 diameter, so that
    // many contacts take part. The vectors are compared without a tolerance.
    auto run = [] {
        HeadlessPlatform p{HeadlessOptions{}};
        GameObject* ground = p.scene->CreateObject("ground");
        ground->SetLocalEulerAngles({-15, 0, 0});
        ground->AddComponent<Collider>()->size = {4, 0.2f, 20};
        std::vector<GameObject*> balls;
        for (int i = 0; i < 8; ++i) {
            GameObject* b = p.scene->CreateObject("b");
            b->SetLocalPosition({0.3f * (i % 3), 2.0f + 0.6f * i, 0.2f * i});
            auto* c = b->AddComponent<Collider>();
            c->shape = Collider::Shape::Sphere;
            c->radius = 0.2f;
            b->AddComponent<Body>();
            balls.push_back(b);
        }
        p.Advance(3);
        std::vector<float> out;
        for (auto* b : balls) out.insert(out.end(), {b->Position().x, b->Position().y, b->Position().z});
        return out;
    };
    EXPECT_EQ(run(), run());
}

// Stores names instead of pointers, so the list stays readable when an entrant is destroyed. The
// listener keeps the address of this log, which must therefore not move or go away while the
// trigger can still fire.
struct TriggerLog {
    std::vector<std::string> entered;
    void Listen(Collider& trigger) {
        trigger.triggerEnter.Add([this](Collider& other) { entered.push_back(other.gameObject()->Name()); });
    }
};

TEST_F(PhysicsWorld, TriggerReportsEachEntryOnceAndAgainAfterAReturn) {
    GameObject* bin = Box("bin", {0, 0, 0}, {2, 2, 2});
    ColliderOf(bin)->isTrigger = true;
    TriggerLog log;
    log.Listen(*ColliderOf(bin));
    GameObject* ball = Ball("ball", {0, 0, 3});
    BodyOf(ball)->SetUseGravity(false);
    // The bin reaches to z = 1, so the ball touches it at z = 1.25, after about 0.9 seconds. At
    // 1.5 seconds it is at the centre and at 2 seconds near z = -1, still touching.
    BodyOf(ball)->SetVelocity({0, 0, -2});
    Seconds(1.5);
    EXPECT_EQ(log.entered, std::vector<std::string>{"ball"});
    Seconds(0.5);  // still inside, or through: no second entry
    EXPECT_EQ(log.entered.size(), 1u);
    // Hidden and shown again inside the trigger (a pooled object): a new entry.
    ball->SetActive(false);
    // These steps run while the ball is hidden, so the world sees it leave before it is shown
    // again. The second entry rests on that.
    Seconds(0.1);
    ball->SetPosition({0, 0, 0});
    ball->SetActive(true);
    Seconds(0.1);
    EXPECT_EQ(log.entered.size(), 2u);
}

TEST_F(PhysicsWorld, TriggerPassesThroughAndMasksKeepLayersApart) {
    GameObject* bin = Box("bin", {0, 0, 0}, {2, 2, 2});
    ColliderOf(bin)->isTrigger = true;
    // The mask limits what the trigger reports: both balls fall through the bin, but only the one
    // on the Goods layer is logged.
    ColliderOf(bin)->mask = LayerMask::GetMask({"Goods"});
    TriggerLog log;
    log.Listen(*ColliderOf(bin));
    GameObject* good = Ball("good", {0, 3, 0});
    good->SetLayer(LayerMask::NameToLayer("Goods"));
    GameObject* other = Ball("other", {0.5f, 3, 0});
    Seconds(2);
    EXPECT_EQ(log.entered, std::vector<std::string>{"good"});
    EXPECT_LT(good->Position().y, -1.0f) << "a trigger takes no contacts";
    EXPECT_LT(other->Position().y, -1.0f);
}

// The callback changes the world while entries are being reported, once by disabling the collider
// and once by destroying the object at once. Both balls must still be reported, each exactly once.
TEST_F(PhysicsWorld, ACallbackMaySwitchOffOrDestroyWhatEntered) {
    GameObject* bin = Box("bin", {0, 0, 0}, {4, 1, 4});
    ColliderOf(bin)->isTrigger = true;
    int calls = 0;
    ColliderOf(bin)->triggerEnter.Add([&](Collider& other) {
        ++calls;
        if (other.gameObject()->Name() == "a") other.SetEnabled(false);
        else platform.scene->DestroyImmediate(other.gameObject());
    });
    GameObject* a = Ball("a", {-1, 2, 0});
    Ball("b", {1, 2, 0});
    Seconds(2);
    EXPECT_EQ(calls, 2);
    // A disabled collider stops being simulated: it stays where it entered the top.
    EXPECT_GT(a->Position().y, 0.5f);
    // The bin's top is at 0.5 and the ball's radius is 0.25, so it enters at about 0.75 and is
    // frozen within a step of that height.
    EXPECT_LT(a->Position().y, 0.8f);
    // Only the bin is left: one ball is disabled and the other destroyed.
    EXPECT_EQ(platform.physics.ActiveCount(), 1);
}

TEST_F(PhysicsWorld, RaycastFindsTheClosestColliderOnTheMaskWithinReach) {
    GameObject* nearBox = Box("near", {0, 0, 5}, {1, 1, 1});
    GameObject* farBox = Box("far", {0, 0, 10}, {1, 1, 1});
    nearBox->SetLayer(LayerMask::NameToLayer("Ray"));
    ColliderOf(nearBox)->isTrigger = true;
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, 50, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, nearBox);
    // The near box is 1 deep around z = 5, so its face is at 4.5 and its normal points back along
    // the ray. Being a trigger does not hide it from rays.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(ray, 50, LayerMask::GetMask({"Default"}), hit));
    EXPECT_EQ(hit.gameObject, farBox);
    // A reach of 4 ends before the face at 4.5. A miss also clears the object left in hit by the
    // call before.
    EXPECT_FALSE(Physics::Raycast(ray, 4, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, nullptr);
    nearBox->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, 50, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, farBox) << "inactive objects are not hit, even before a step";
}

TEST_F(PhysicsWorld, StaticCollidersFollowTheirParentAtOnce) {
    GameObject* factory = platform.scene->CreateObject("factory");
    GameObject* nest = Box("nest", {1, 0, 0}, {1, 1, 1}, factory);
    // Moving the parent takes the box from x = 1 to x = 26. No step runs before the rays, so the
    // new place must answer and the old one be empty at once.
    factory->SetLocalPosition({25, 0, 0});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray{{26, 0, -5}, {0, 0, 1}}, 50, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, nest);
    EXPECT_FALSE(Physics::Raycast(Ray{{1, 0, -5}, {0, 0, 1}}, 50, LayerMask::kEverything, hit));
}

TEST_F(PhysicsWorld, RaycastFromACameraThroughTheScreenPointOfAnObject) {
    GameObject* cam = platform.scene->CreateObject("Main Camera");
    cam->SetTag(Camera::kMainTag);
    cam->SetLocalPosition({0, 10, -10});
    cam->SetLocalEulerAngles({40, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 8;
    GameObject* animal = Box("animal", {3, 0, 4}, {0.6f, 0.6f, 0.6f});
    // Goes from world to screen and back: the ray through the projected centre must hit the same
    // box, and one 200 pixels to the side must miss it.
    Vec3 screen = camera->WorldToScreenPoint(animal->Position());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*camera, {screen.x, screen.y}, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, animal);
    EXPECT_FALSE(Physics::Raycast(*camera, {screen.x + 200, screen.y}, 100, LayerMask::kEverything, hit));
}

TEST(PhysicsTemplates, CollidersAndBodiesComeFromTemplateEntries) {
    HeadlessPlatform p{HeadlessOptions{}};
    auto prototype = p.templates.Parse(R"({"name": "Egg", "layer": "Goods", "components": [
        {"type": "collider", "shape": "Sphere", "radius": 0.2, "center": [0, 0.1, 0], "isTrigger": false,
         "mask": ["Default", "Goods"], "friction": 0.3, "bounciness": 0.1},
        {"type": "body", "mass": 2, "useGravity": false, "isKinematic": true, "velocity": [0, 0, -1],
         "freezeRotation": true, "drag": 0.1}]})",
                                       "test");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->Layer(), LayerMask::NameToLayer("Goods"));
    auto* c = prototype->GetComponent<Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shape, Collider::Shape::Sphere);
    EXPECT_FLOAT_EQ(c->radius, 0.2f);
    EXPECT_EQ(c->mask, LayerMask::GetMask({"Default", "Goods"}));
    auto* b = prototype->GetComponent<Body>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isKinematic);
    EXPECT_FALSE(b->useGravity);
    EXPECT_FLOAT_EQ(b->mass, 2);
    EXPECT_EQ(b->Velocity(), (Vec3{0, 0, -1}));
    EXPECT_EQ(p.physics.ActiveCount(), 0) << "prototypes are not in the world";
    // Each component breaks one rule: a negative radius, an unknown layer name, a zero mass. The
    // bad components are dropped one by one, and the object itself is still returned, with none
    // left.
    auto bad = p.templates.Parse(R"({"components": [{"type": "collider", "radius": -1},
        {"type": "collider", "mask": ["NoSuchLayer"]}, {"type": "body", "mass": 0}]})",
                                 "bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->Components().empty());
}

}  // namespace
