/*
 * Checks curves through a list of points, first by sampling a TweenPath directly with a fraction
 * from 0 to 1, then by letting the runner move objects along one. The second half steps the
 * fixture's frame loop and compares positions at moments where linear easing makes them easy to
 * work out.
 */
#include <limits>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/TweenPath.h"

using namespace engine;

namespace {

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

TEST(TweenPath, PassesThroughEveryPointAndEndsOnTheLast) {
    std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {3, -1, 0}, {4, 0.5f, 2}};
    TweenPath path(points, 10);
    ExpectNear(path.At(0), points.front());
    ExpectNear(path.At(1), points.back());
    // No fraction is known for the inner points, so the path is sampled at 3001 places and the
    // nearest sample must come within 0.002.
    for (Vec3 p : points) {
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i <= 3000; ++i) best = std::min(best, Distance(path.At(i / 3000.f), p));
        EXPECT_LT(best, 2e-3f);
    }
}

TEST(TweenPath, ConstantSpeedAlongEvenlySpacedPoints) {
    TweenPath path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 10);
    EXPECT_NEAR(path.Length(), 3, 1e-4f);
    ExpectNear(path.At(0.5f), {1.5f, 0, 0});
    ExpectNear(path.At(1 / 3.f), {1, 0, 0});
}

TEST(TweenPath, DegenerateInputsStayPut) {
    // No points gives the origin. A single point, even with a resolution of 0, and two equal
    // points, a path of zero length, both give that point.
    ExpectNear(TweenPath({}, 10).At(0.5f), {0, 0, 0});
    ExpectNear(TweenPath({{1, 2, 3}}, 0).At(0.5f), {1, 2, 3});
    ExpectNear(TweenPath({{1, 2, 3}, {1, 2, 3}}, 5).At(0.7f), {1, 2, 3});
}

class DoPathTest : public TweenFixture {};

TEST_F(DoPathTest, StartsFromTheObjectAndFollowsThePoints) {
    GameObject* go = scene.CreateObject("fly");
    go->SetPosition({-2, 0, 0});
    bool arrived = false;
    tweens.DoPath(go, {{0, 0, 0}, {2, 0, 0}}, 1, 10).SetEase(Ease::Linear).OnComplete([&] {
        arrived = true;
    });
    // Two quarter-second frames are half of the one-second path. It runs from the object's own x
    // of -2 to 2, so halfway is 0; starting at the first listed point would give 1.
    Frames(2);
    ExpectNear(go->Position(), {0, 0, 0});
    Frames(2);
    ExpectNear(go->Position(), {2, 0, 0});
    EXPECT_TRUE(arrived);
}

TEST_F(DoPathTest, PathsAtTheSameTimeAndOneAfterAnotherEachKeepTheirOwnCurve) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    b->SetPosition({0, 5, 0});
    tweens.DoPath(a, {{4, 0, 0}}, 1, 4).SetEase(Ease::Linear);
    tweens.DoPath(b, {{0, 9, 0}, {0, 13, 0}}, 1, 4).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(a->Position(), {2, 0, 0});
    // From 5 to 13 is 8 units, so half the time puts b at 9.
    ExpectNear(b->Position(), {0, 9, 0});
    // Runs past the end of both paths, so the next one on a starts from where the first left it,
    // and b must stay at its own end.
    Frames(3);
    tweens.DoPath(a, {{4, 8, 0}}, 1, 4).SetEase(Ease::Linear);
    Frames(4);
    ExpectNear(a->Position(), {4, 8, 0});
    ExpectNear(b->Position(), {0, 13, 0});
}

}  // namespace
