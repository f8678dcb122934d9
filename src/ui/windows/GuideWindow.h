#pragma once

#include <optional>

#include "frame/core/BusSubscriptions.h"
#include "platform/core/Vec3.h"
#include "platform/tween/TweenHandle.h"
#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MsgArgs;

// The tutorial's pointing finger and its one-line caption: the finger moves from a start to a
// target in 1 s, over and over, until the factory changes, the portal shows or the tutorial
// moves on. It sits beneath every other window and takes no tap but its skip button's.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
public:
    static constexpr float kMoveTime = 1;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Start and target in pixels from the screen's centre.
    void OpenWindow(engine::Vec3 start, engine::Vec3 target, bool canClose);
    // The finger taps the target, or the main screen's collect button without one.
    void OpenTap(std::optional<engine::Vec3> target);

    engine::Vec3 startPos{};
    engine::Vec3 targetPos{};
    engine::GameObject* finger = nullptr;
    engine::GameObject* trailRenderer = nullptr;
    engine::Text* txtCaption = nullptr;
    engine::Button* btnSkip = nullptr;
    engine::TweenHandle tweener;

private:
    void OnCloseMsg(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
