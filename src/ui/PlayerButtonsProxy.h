#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MsgArgs;

// The main screen's daily gift and settings buttons. The gift's badge shows while a day of
// the sign-in can be claimed.
class PlayerButtonsProxy {
public:
    // top: the main window's "Root/Top".
    explicit PlayerButtonsProxy(engine::GameObject* top);

    void OnOpen();
    void OnClose();
    void RefreshBadge();

    engine::Button* btnSign = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::GameObject* signBadge = nullptr;

private:
    void OnSignDayChange(const MsgArgs& objs);
};
