#include <gtest/gtest.h>

#include <string>

#include "frame/FrameWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/Text.h"
#include "ui/framework/FpsLabel.h"

namespace {

using FpsLabelTest = FrameWorld;

TEST_F(FpsLabelTest, ShowsTheFrameRateUnderItsParentOnce) {
    engine::GameObject* root = scene.CreateObject("OrvSDKBundle");
    FpsLabel::Create(root);
    FpsLabel::Create(root);  // a second start keeps the one label
    engine::GameObject* label = root->Find("FPS");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(root->ChildCount(), 1);
    Frames(4, 0.1f);  // not yet half a second of game time
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "");
    Frames(2, 0.1f);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "FPS: 10.0");
    FpsLabel::Create(nullptr);
}

}  // namespace
