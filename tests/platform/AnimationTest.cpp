/*
 * Builds objects from JSON templates on a headless platform, steps its frame loop by hand and
 * checks what animators and particle bursts have done by then. Each step lasts 0.05 s, so the
 * expected numbers come from frame counts: the shared pop clip runs 0.4 s, or eight frames. The
 * animator tests also copy, switch off, destroy and rebuild objects in mid-play to check that
 * tracks keep hold of the right targets. The last test plays nothing and only checks that template
 * fields reach the image, text and mask components.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/Animator.h"
#include "platform/scene/ParticleBurst.h"
#include "platform/scene/Sprite.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/RectMask.h"
#include "platform/uikit/Text.h"

using namespace engine;

namespace {

// A pop-in clip (scale up, child fades in, the sprite shows from 0.2 s) that hands over to a
// looping wobble.
constexpr const char* kAnimated = R"({"name": "Badge", "components": [
  {"type": "image"},
  {"type": "animator",
   "clips": {
     "pop": {"tracks": [
       {"property": "scale", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]},
       {"path": "Icon", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]},
       {"property": "sprite", "keys": [{"time": 0, "value": ""}, {"time": 0.2, "value": "UI/coin_02"}]}]},
     "wobble": {"tracks": [
       {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]}},
   "states": [{"name": "Idle", "clip": "wobble"}, {"name": "Pop", "clip": "pop", "loop": false}]}],
  "children": [{"name": "Icon", "components": [{"type": "alphaGroup"}]}]})";

// Every test gets its own platform, so scene objects and elapsed time do not carry over from one
// test to the next.
class AnimationTest : public ::testing::Test {
protected:
    static HeadlessOptions Options() {
        HeadlessOptions o;
        o.resources = std::getenv("BARNSTACK_RESOURCES");
        // The poses expected below are worked out from this step; changing it shifts all of them.
        o.frameSeconds = 0.05f;
        return o;
    }
    // Parses the template into a prototype and returns an instance made from it in the scene,
    // which is the object the frames then drive.
    GameObject* Spawn(const char* json) {
        auto proto = platform_.templates.Parse(json, "test");
        return platform_.scene->Instantiate(*proto);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) platform_.Step();
    }
    HeadlessPlatform platform_{Options()};
};

TEST_F(AnimationTest, ClipsPlayOnTheFrameLoopAndOneShotsHandOver) {
    GameObject* o = Spawn(kAnimated);
    auto* anim = o->GetComponent<Animator>();
    auto* icon = o->Find("Icon")->GetComponent<AlphaGroup>();
    EXPECT_FLOAT_EQ(anim->states[1].length, 0.4f);  // taken from its clip
    // The trigger is the name of the state, \"Pop\", not that of its clip, \"pop\". Until then the
    // animator is in Idle, the first state listed.
    anim->SetTrigger("Pop");
    Frames(2);  // 0.1 s
    // 0.1 s of 0.4 s is a quarter of the way from 0 to 1, for the scale here and for the child's
    // alpha alike.
    EXPECT_NEAR(o->LocalScale().x, 0.25f, 1e-4);
    EXPECT_NEAR(icon->alpha, 0.25f, 1e-4);
    // A sprite track steps from key to key instead of blending, and the key at 0.2 s has not been
    // reached.
    EXPECT_FALSE(o->GetComponent<Image>()->sprite);
    Frames(2);
    ASSERT_TRUE(o->GetComponent<Image>()->sprite);
    EXPECT_EQ(o->GetComponent<Image>()->sprite->name, "Atlas/UI/coin_02");
    Frames(4);  // past its end: last pose held, back to the looping entry state
    EXPECT_NEAR(o->LocalScale().y, 1.0f, 1e-4);
    EXPECT_EQ(anim->CurrentState()->name, "Idle");
    Frames(25);  // 1.25 s of a 1 s loop: wrapped
    // The wobble turns 10 degrees a second, so 0.25 s into its second round it stands at 2.5. The
    // tolerance of 0.6 is a little more than the 0.5 degrees of one frame, which allows for the
    // frame of the hand-over.
    EXPECT_NEAR(o->LocalEulerAngles().z, 2.5f, 0.6f);
}

TEST_F(AnimationTest, InactiveObjectsWaitAndDestroyedOnesDropOut) {
    GameObject* o = Spawn(kAnimated);
    o->SetActive(false);
    Frames(5);
    EXPECT_FLOAT_EQ(o->GetComponent<Animator>()->StateTime(), 0);
    o->SetActive(true);
    Frames(1);
    // One frame's worth, not six: the time spent inactive is not caught up on.
    EXPECT_NEAR(o->GetComponent<Animator>()->StateTime(), 0.05f, 1e-5);
    platform_.scene->Destroy(o);
    Frames(3);  // would touch freed memory under the sanitizer if still held
}

// Targets are looked up once: a copy must drive its own child, and a child destroyed and
// made again under the same name must be found again.
TEST_F(AnimationTest, ACopyAndAReplacedChildAreEachDrivenByTheirOwnAnimator) {
    GameObject* o = Spawn(kAnimated);
    o->GetComponent<Animator>()->SetTrigger("Pop");
    Frames(2);
    // Copied while the original is 0.1 s into its clip; the trigger on the copy then starts the
    // copy's own clip from zero.
    GameObject* copy = platform_.scene->Instantiate(*o);
    copy->GetComponent<Animator>()->SetTrigger("Pop");
    // Removed at once, so that the new child is the only \"Icon\" when the track looks for its
    // target again.
    platform_.scene->DestroyImmediate(o->Find("Icon"));
    GameObject* icon = platform_.scene->CreateObject("Icon", o);
    auto* group = icon->AddComponent<AlphaGroup>();
    // Starting from 0 makes sure that the 0.5 checked below was written by the track.
    group->alpha = 0;
    Frames(2);  // the original at 0.2 s, the copy at 0.1 s
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(copy->Find("Icon")->GetComponent<AlphaGroup>()->alpha, 0.25f, 1e-4);
}

// The component an alpha track writes is kept too: one removed from the target (freed memory
// under the sanitizer if still held) hands the alpha to the next one that takes it.
TEST_F(AnimationTest, AnAlphaTrackFollowsTheComponentsOfItsTarget) {
    GameObject* o = Spawn(kAnimated);
    o->GetComponent<Animator>()->SetTrigger("Pop");
    GameObject* icon = o->Find("Icon");
    Frames(2);
    EXPECT_NEAR(icon->GetComponent<AlphaGroup>()->alpha, 0.25f, 1e-4);
    icon->RemoveComponent(icon->GetComponent<AlphaGroup>());
    auto* image = icon->AddComponent<Image>();
    Frames(2);
    // With no AlphaGroup left on the target, the track writes the alpha of the image's colour: 0.2
    // s of 0.4 s gives 0.5.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
}

// The clips fail in three ways: a track without keys, an unknown property and a key without a
// time. Each costs the object its animator, while the object itself is still made.
TEST_F(AnimationTest, MalformedClipsLeaveTheAnimatorOut) {
    const char* bad[] = {
        R"({"components": [{"type": "animator", "clips": {"x": {"tracks": [{"property": "scale", "keys": []}]}}}]})",
        R"({"components": [{"type": "animator", "clips": {"x": {"tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}}}]})",
        R"({"components": [{"type": "animator", "clips": {"x": {"tracks": [{"property": "alpha", "keys": [{"value": 1}]}]}}}]})",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        GameObject* o = Spawn(json);
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->GetComponent<Animator>());
    }
}

TEST_F(AnimationTest, ParticleBurstsFlyOutFadeAndRepeat) {
    GameObject* o =
        Spawn(R"({"components": [{"type": "particleBurst", "count": 8, "speed": 100, "lifetime": 0.5}]})");
    auto* burst = o->GetComponent<ParticleBurst>();
    EXPECT_FALSE(burst->IsPlaying());
    burst->Play();
    ASSERT_EQ(burst->Particles().size(), 8u);
    Frames(4);  // 0.2 s
    for (const auto& p : burst->Particles()) {
        float d = std::hypot(p.offset.x, p.offset.y);
        // At full speed a particle covers 100 * 0.2 = 20 units, so the bounds are 11.8 and 20.2:
        // particles leave at different speeds, from about 0.6 of the given one up to all of it.
        EXPECT_GT(d, 100 * 0.2f * 0.59f);
        EXPECT_LT(d, 100 * 0.2f * 1.01f);
        // Life counts down from 1: after 0.2 s of 0.5 s, 0.6 is left.
        EXPECT_NEAR(burst->Life(p), 0.6f, 1e-4);
    }
    // Eleven frames make 0.55 s, just past the lifetime of 0.5 s.
    Frames(7);
    EXPECT_FALSE(burst->IsPlaying());

    GameObject* copy =
        Spawn(R"({"components": [{"type": "particleBurst", "count": 100000, "playOnAwake": true}]})");
    // The count asked for is cut to 256. No frame has run yet, so playOnAwake has filled the burst
    // during Spawn.
    EXPECT_EQ(copy->GetComponent<ParticleBurst>()->Particles().size(), 256u);
}

TEST_F(AnimationTest, DrawingFieldsOfImagesAndTexts) {
    GameObject* o = Spawn(R"({"components": [
      {"type": "image", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": false,
       "preserveAspect": true, "fillAmount": 0.3},
      {"type": "text", "wrap": false, "bold": true, "outline": {"color": "#FF0000", "width": 3}},
      {"type": "rectMask"}]})");
    auto* image = o->GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, 2);
    EXPECT_FALSE(image->fillClockwise);
    EXPECT_TRUE(image->preserveAspect);
    auto* text = o->GetComponent<Text>();
    EXPECT_FALSE(text->wrap);
    EXPECT_TRUE(text->bold);
    // A colour written with six hex digits comes out fully opaque.
    EXPECT_EQ(text->outlineColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(text->outlineWidth, 3);
    EXPECT_TRUE(o->GetComponent<RectMask>());
}

}  // namespace
