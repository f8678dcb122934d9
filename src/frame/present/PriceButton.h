#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/MsgArgs.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// A button that asks for a price shows at a glance whether the player can pay it now: its own
// look when they can, grey with dark labels when they cannot, and it changes the moment the
// cash or diamond balance crosses the price.
class PriceButton : public engine::ComponentOf<PriceButton> {
public:
    static constexpr const char* kType = "priceButton";
    std::string TypeName() const override { return kType; }
    using Check = std::function<bool()>;

    PriceButton() = default;
    // A copy (a row cloned from its template) starts unbound: it has no labels of its own yet.
    PriceButton(const PriceButton& other) : ComponentOf(other) {}
    PriceButton& operator=(const PriceButton&) = delete;

    // Gives `button` the check of its price and shows the answer at once.
    static void Set(engine::GameObject* button, Check canPay);
    // The price button on `button`, or null when it has none.
    static const PriceButton* Of(const engine::GameObject* button);

    bool CanPay() const { return canPay_; }
    // Asks the check again and changes the look when the answer changed.
    void Refresh();
    void OnDestroy() override;

private:
    struct Label {
        engine::Text* text;
        engine::Color color;
        float outlineWidth;
    };
    void Bind();
    void Show(bool canPay);
    void OnBalanceChange(const MsgArgs&);

    Check check_;
    bool bound_ = false;
    bool canPay_ = true;
    engine::Image* image_ = nullptr;
    std::shared_ptr<const engine::Sprite> sprite_;
    std::vector<Label> labels_;

    BusSubscriptions subscriptions_;
};
