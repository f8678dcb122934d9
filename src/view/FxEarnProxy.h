#pragma once

#include "economy/EconomyTypes.h"
#include "platform/scene/Component.h"

class FloorView;

namespace engine {
class Animator;
class WorldText;
}  // namespace engine

// A floating "+coin" label over a floor; it shows for two seconds and goes back to the pool.
class FxEarnProxy : public engine::ComponentOf<FxEarnProxy> {
public:
    static constexpr const char* kType = "FxEarnProxy";
    static constexpr float kShowTime = 2.0f;
    std::string TypeName() const override { return kType; }
    void Awake() override;

    void SetData(double gain, ::FloorView* floor);
    void ClearData();
    // How far its text has risen so far, in world y.
    float Rise() const;
    // Moves the whole label up, as the labels below it push.
    void Lift(float dy);

    engine::Animator* animEarn = nullptr;
    engine::WorldText* txtEarn = nullptr;
    ItemState State = ItemState::None;
    ::FloorView* FloorView = nullptr;

private:
    unsigned serial_ = 0;  // tells a due hide from one of an earlier showing
};
