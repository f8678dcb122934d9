/*
 * Checks the Util helpers that presentation code uses to write texts, colours, transforms, sprites
 * and listeners. Most of them change one part of an object and leave the rest alone, and those
 * called here with a null target do nothing or answer null or 0. Failures that matter, such as a
 * bad format or a missing sprite, are logged as errors, which the fixture catches in its own sink.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "frame/FrameWorld.h"
#include "frame/present/Util.h"
#include "platform/uikit/Image.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/Text.h"

namespace {

class UtilTest : public FrameWorld {
protected:
    UtilTest() { engine::Log::AddSink(&log); }
    ~UtilTest() override { engine::Log::RemoveSink(&log); }
    engine::RingLogSink log;
};

}  // namespace

TEST_F(UtilTest, TextSetters) {
    engine::Text text;
    // 1.25 is exact in binary, so the 1.3 shows that a half is rounded away from zero; rounding to
    // the even digit would give 1.2.
    Util::SetTextFormat(&text, "Lv.{0} {1:#0.0}x {2}", {3, 1.25, "ok"});
    EXPECT_EQ(text.text, "Lv.3 1.3x ok");
    Util::SetTextFormat(&text, "Not much cash", {});
    EXPECT_EQ(text.text, "Not much cash");
    // Doubled braces stand for one literal brace, and the 4 is a least width filled with spaces on
    // the left, so 7 becomes three spaces and the digit.
    Util::SetTextFormat(&text, "{{{0,4}}}", {7});
    EXPECT_EQ(text.text, "{   7}");
    // Only argument 0 is given, so index 1 cannot be filled. The raw format is shown and an error
    // logged, and the caller goes on.
    Util::SetTextFormat(&text, "bad {1}", {7});
    EXPECT_EQ(text.text, "bad {1}");
    EXPECT_TRUE(log.Contains("bad {1}", engine::LogLevel::Error));
    Util::SetText(&text, 2.5f);
    EXPECT_EQ(text.text, "2.5");
    Util::SetText(&text, std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{1},
                                                     std::chrono::day{6}});
    EXPECT_EQ(text.text, "2024-1-6");
    Util::SetText(nullptr, 1.0f);
    Util::SetTextFormat(nullptr, "{0}", {1});
}

TEST_F(UtilTest, ColourSettersKeepTheOtherChannels) {
    engine::Image image;
    image.color = {0.1f, 0.2f, 0.3f, 0.4f};
    Util::SetAlpha(&image, 1);
    EXPECT_EQ(image.color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    // The colour passed has an alpha of 0, but the image keeps the 1 it had; SetRGB ignores the
    // fourth channel.
    Util::SetRGB(&image, {1, 1, 0, 0});
    EXPECT_EQ(image.color, (engine::Color{1, 1, 0, 1}));
    engine::Text text;
    Util::SetRGB(&text, {0.5f, 0.5f, 0.5f, 0});
    Util::SetAlpha(&text, 0.25f);
    EXPECT_EQ(text.color, (engine::Color{0.5f, 0.5f, 0.5f, 0.25f}));
    // The cast picks the overload, since SetAlpha takes an Image as well as a Text and a bare
    // nullptr would not say which.
    Util::SetAlpha(static_cast<engine::Image*>(nullptr), 1);
}

TEST_F(UtilTest, SceneHelpers) {
    engine::GameObject* root = scene.CreateObject("Root");
    engine::GameObject* btn = scene.CreateObject("btnClose", scene.CreateObject("BG", root));
    btn->AddComponent<engine::Text>();
    EXPECT_NE(Util::GetChildControl<engine::Text>(root, "BG/btnClose"), nullptr);
    EXPECT_EQ(Util::GetChildControl<engine::Text>(root, "BG/missing"), nullptr);
    // The path exists here but carries no Image, so null can mean either a wrong path or a missing
    // component.
    EXPECT_EQ(Util::GetChildControl<engine::Image>(root, "BG/btnClose"), nullptr);

    engine::Image* image = Util::AddMissingComponent<engine::Image>(btn);
    // Called a second time, and through a component instead of its object, it must find the Image
    // already there and not add another.
    EXPECT_EQ(Util::AddMissingComponent<engine::Image>(btn->GetComponent<engine::Text>()), image);
    EXPECT_EQ(Util::AddMissingComponent<engine::Image>(static_cast<engine::GameObject*>(nullptr)), nullptr);

    Util::SetPosY(btn, 4);
    Util::SetRotZ(btn, 30);
    Util::SetScale(btn, 2);
    EXPECT_EQ(btn->LocalPosition(), (engine::Vec3{0, 4, 0}));
    EXPECT_EQ(btn->LocalEulerAngles(), (engine::Vec3{0, 0, 30}));
    EXPECT_EQ(btn->LocalScale(), (engine::Vec3{2, 2, 2}));
    Util::SetExpandActive(btn, false);
    EXPECT_FALSE(btn->ActiveSelf());
    Util::SetPosX(nullptr, 1);
}

TEST_F(UtilTest, SetSpriteAssignsEvenAMissingSprite) {
    // The test reads real game art, so the variable must name the resource folder; without it the
    // test fails and is not skipped.
    const char* root = std::getenv("BARNSTACK_RESOURCES");
    ASSERT_NE(root, nullptr);
    engine::Resources resources(root);
    engine::Services::Get().resources = &resources;
    engine::Image image;
    Util::SetSprite(&image, "coin_02");
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->name, "Atlas/UI/coin_02");
    // The missing sprite is assigned as null over coin_02, so an image does not go on showing a
    // picture that no longer fits.
    Util::SetSprite(&image, "nothing_here");
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_TRUE(log.Contains("Sprite is null UI/nothing_here", engine::LogLevel::Error));
    engine::SpriteRenderer sr;
    Util::SetSprite(&sr, "coin_02");
    EXPECT_NE(sr.sprite, nullptr);
    // The resources object is local to this test, so Services must let go of it before it is
    // destroyed.
    engine::Services::Get().resources = nullptr;
}

TEST_F(UtilTest, EventTriggerListeners) {
    engine::EventTrigger trigger;
    int clicks = 0;
    int id =
        Util::AddListener(&trigger, engine::EventTriggerType::PointerClick, [&](engine::Vec2) { ++clicks; });
    trigger.Fire(engine::EventTriggerType::PointerClick, {});
    // The id from AddListener is the only handle to a listener, and removal needs it together with
    // the event type. The second Fire then leaves the count at 1.
    Util::RemoveListener(&trigger, engine::EventTriggerType::PointerClick, id);
    trigger.Fire(engine::EventTriggerType::PointerClick, {});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Util::AddListener(nullptr, engine::EventTriggerType::PointerDown, nullptr), 0);
}
