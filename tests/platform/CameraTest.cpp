/*
 * Places orthographic cameras in a headless scene and checks their directions, projections and
 * template fields against values worked out by hand. Angles are in degrees, an unturned camera
 * looks along +z, and screen points count pixels from the bottom left with the depth along the
 * view in z. The tests also cover which camera Main returns as cameras are tagged, disabled,
 * switched off and destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Services.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The pixel values in the tests rest on this portrait size: its middle is (540, 960) and its
    // width is 0.5625 of its height.
    CameraTest() : platform(HeadlessOptions{}) { platform.device.SetScreenSize(1080, 1920); }

    Camera* Make(const char* name, Vec3 at, Vec3 euler, float size = 10) {
        GameObject* o = platform.scene->CreateObject(name);
        o->SetLocalPosition(at);
        o->SetLocalEulerAngles(euler);
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }

    HeadlessPlatform platform;
};

// Compares each axis by itself, since the sines and matrix products behind these values leave
// small rounding errors.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = Make("a", {}, {});
    Camera* tagged = Make("b", {}, {});
    // With no tag on either camera, the one made first is returned.
    EXPECT_EQ(Camera::Main(), first);
    tagged->gameObject()->SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::Main(), tagged);
    // A disabled component and an inactive object each take a camera out of the choice; the tag
    // does not outweigh that, so the untagged camera is next in line.
    tagged->enabled = false;
    EXPECT_EQ(Camera::Main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    platform.scene->DestroyImmediate(first->gameObject());
    tagged->enabled = true;
    EXPECT_EQ(Camera::Main(), tagged);
}

TEST_F(CameraTest, PitchedCameraLooksDownItsLocalZ) {
    Camera* c = Make("cam", {0, 10, -10}, {30, 0, 0});
    // A positive pitch tips the view downwards: at 30 degrees forward is (0, -sin 30, cos 30), and
    // up leans forward by the same angle.
    ExpectNear(c->Forward(), {0, -0.5f, std::sqrt(3.0f) / 2});
    ExpectNear(c->Up(), {0, std::sqrt(3.0f) / 2, 0.5f});
    ExpectNear(c->Right(), {1, 0, 0});
    EXPECT_NEAR(c->PitchDegrees(), 30, 1e-3f);
}

TEST_F(CameraTest, ScreenEdgesAreTheOrthographicSizeAway) {
    Camera* c = Make("cam", {2, 3, -10}, {}, 10);
    ExpectNear(c->WorldToScreenPoint({2, 3, 0}), {540, 960, 10});
    // Ten units above the camera is the full orthographicSize, so the point lands 960 pixels above
    // the middle, on the top edge. Its depth is 5 - (-10) = 15.
    ExpectNear(c->WorldToScreenPoint({2, 13, 5}), {540, 1920, 15});
    // The size is half the height of the view, so half the width is 10 * 1080 / 1920 = 5.625
    // units.
    float halfWidth = 10 * 1080.0f / 1920;
    ExpectNear(c->WorldToScreenPoint({2 - halfWidth, -7, 0}), {0, 0, 10});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* c = Make("cam", {1, 12, -8}, {38, 10, 0}, 9.2f);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-3, 1, 6}, Vec3{4, -2, 20}}) {
        Vec3 s = c->WorldToScreenPoint(p);
        // The depth in s.z is what makes the way back unique, as each pixel covers a whole line of
        // world points.
        ExpectNear(c->ScreenToWorldPoint(s), p);
    }
    Ray ray = c->ScreenPointToRay({100, 300});
    // In an orthographic view the rays are parallel, so one through an off-centre pixel still runs
    // along Forward.
    ExpectNear(ray.direction, c->Forward());
    Vec3 s = c->WorldToScreenPoint(ray.origin);
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(s, {100, 300, c->nearClip});
}

TEST_F(CameraTest, ViewProjectionPutsNearAndFarAtTheClipEnds) {
    Camera* c = Make("cam", {0, 0, 0}, {0, 90, 0}, 5);
    c->nearClip = 1;
    c->farClip = 11;
    glm::mat4 vp = c->ViewProjection(0.5f);
    glm::vec4 nearPoint = vp * glm::vec4(1, 0, 0, 1);  // looking along +x after the turn
    // Clip depth runs from -1 at the near plane, x = 1, to 1 at the far plane, x = 11. A height of
    // 5 equals the orthographic size and so gives y = 1.
    glm::vec4 farPoint = vp * glm::vec4(11, 5, 0, 1);
    EXPECT_NEAR(nearPoint.z, -1, 1e-4f);
    EXPECT_NEAR(farPoint.z, 1, 1e-4f);
    EXPECT_NEAR(farPoint.y, 1, 1e-4f);
}

TEST_F(CameraTest, TemplateFields) {
    auto prototype = platform.templates.Parse(R"({"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "camera", "orthographicSize": 12.5, "near": 0.1, "far": 200, "enabled": false}]})",
                                              "test");
    ASSERT_NE(prototype, nullptr);
    auto* c = prototype->GetComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->orthographicSize, 12.5f);
    EXPECT_FLOAT_EQ(c->nearClip, 0.1f);
    EXPECT_FLOAT_EQ(c->farClip, 200);
    EXPECT_FALSE(c->enabled);
    EXPECT_EQ(Camera::Main(), nullptr) << "a prototype is no camera of the scene";
}

}  // namespace
