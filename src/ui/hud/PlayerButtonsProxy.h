#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The main screen's daily gift and settings buttons. The gift's badge shows while a day of
// the sign-in can be claimed; it is checked every frame, since a claim posts its message
// before the day's state changes.
class PlayerButtonsProxy {
public:
    // top: the main window's "Root/Top".
    explicit PlayerButtonsProxy(engine::GameObject* top);

    void OnOpen();
    void OnClose();
    void RefreshBadge();
    void Step() { RefreshBadge(); }

    engine::Button* btnSign = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::GameObject* signBadge = nullptr;
};
