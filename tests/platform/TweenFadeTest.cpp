/*
 * Fades an alpha group, an image and a text through the frame loop and reads their alpha between
 * quarter-second frames. It covers fading while game time stands still, fading a colour without
 * touching its other channels, and what happens when the component goes away midway.
 */
#include "TweenFixture.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"

using namespace engine;

namespace {

class TweenFadeTest : public TweenFixture {};

// A window opening with scale and alpha while the game is paused.
TEST_F(TweenFadeTest, ScaleAndAlphaOpenOnRealTimeWhilePaused) {
    GameObject* win = scene.CreateObject("Win_Shop");
    auto* group = win->AddComponent<AlphaGroup>();
    win->SetLocalScale({0, 0, 0});
    group->alpha = 0;
    bool opened = false;
    // Game time stands still from here on, so only tweens set to unscaled time advance.
    clock.SetTimeScale(0);
    tweens.DoScale(win, 1.f, 0.5f).SetUnscaledTime().OnComplete([&] {
        opened = true;
        EXPECT_FLOAT_EQ(group->alpha, 1);  // the fade, made after, has ended too
    });
    tweens.DoFade(group, 1, 0.5f).SetUnscaledTime();
    Frames(1);
    // Half of the 0.5 s has passed; the default ease gives 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    ExpectNear(win->LocalScale(), {0.75f, 0.75f, 0.75f});
    EXPECT_FALSE(opened);
    Frames(1);
    EXPECT_TRUE(opened);
}

TEST_F(TweenFadeTest, GraphicFadesTouchOnlyAlpha) {
    GameObject* go = scene.CreateObject("icon");
    auto* image = go->AddComponent<Image>();
    auto* text = go->AddComponent<Text>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    text->color = {0.1f, 0.3f, 0.5f, 0};
    tweens.DoFade(image, 0, 1).SetEase(Ease::Linear);
    tweens.DoFade(text, 1, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(text->color, (Color{0.1f, 0.3f, 0.5f, 0.5f}));
    // Stops the image's fade where it is, at 0.5, while the text on the same object fades on to 1.
    EXPECT_EQ(tweens.KillTweensOf(image), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(TweenFadeTest, RemovedComponentStopsItsFade) {
    GameObject* go = scene.CreateObject("panel");
    auto* group = go->AddComponent<AlphaGroup>();
    bool done = false;
    tweens.DoFade(group, 0, 1).OnComplete([&] { done = true; });
    Frames(1);
    go->RemoveComponent(group);
    // Runs past the fade's one second, so a tween still alive would have completed by now.
    Frames(4);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
