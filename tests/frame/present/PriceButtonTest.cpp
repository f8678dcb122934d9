#include <gtest/gtest.h>

#include "frame/AssetWorld.h"
#include "frame/present/PriceButton.h"
#include "frame/core/Send.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Sprite.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"

namespace {

// A price button with its label, and a balance the check reads.
class PriceButtonTest : public AssetWorld {
protected:
    PriceButtonTest() {
        Write("Atlas/UI/btn_grey.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="112"/>)");
        button = scene.CreateObject("btnBuy");
        image = button->AddComponent<engine::Image>();
        own = std::make_shared<engine::Sprite>();
        image->sprite = own;
        label = scene.CreateObject("Text", button)->AddComponent<engine::Text>();
        label->color = {1, 1, 1, 1};
        label->outlineWidth = 2;
    }

    engine::GameObject* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
    std::shared_ptr<engine::Sprite> own;
    double balance = 0;
};

}  // namespace

// Out of reach the button turns grey with a dark, unedged label; the balance crossing the
// price brings its own look back at once, and crossing back greys it again.
TEST_F(PriceButtonTest, TheLookFollowsTheBalanceAcrossThePrice) {
    PriceButton::Set(button, [this] { return balance >= 100; });
    ASSERT_NE(PriceButton::Of(button), nullptr);
    EXPECT_FALSE(PriceButton::Of(button)->CanPay());
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_NE(image->sprite.get(), own.get());
    EXPECT_LT(label->color.r, 0.5f);
    EXPECT_EQ(label->outlineWidth, 0);

    balance = 100;
    Send::SendMsg(SendType::GoldChange, 100.0, 100.0);
    EXPECT_TRUE(PriceButton::Of(button)->CanPay());
    EXPECT_EQ(image->sprite.get(), own.get());
    EXPECT_EQ(label->color.r, 1);
    EXPECT_EQ(label->outlineWidth, 2);

    balance = 40;
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_FALSE(PriceButton::Of(button)->CanPay());
    // A new check (the row bound to another item) answers at once, without a balance change.
    PriceButton::Set(button, [] { return true; });
    EXPECT_TRUE(PriceButton::Of(button)->CanPay());
    EXPECT_EQ(PriceButton::Of(nullptr), nullptr);
}
