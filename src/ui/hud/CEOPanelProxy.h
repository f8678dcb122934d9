#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The CEO corner of the top panel: one button that opens the CEO window.
class CEOPanelProxy {
public:
    explicit CEOPanelProxy(engine::GameObject* itemGO);

    void SetData();
    void ClearData();

    engine::GameObject* rectTr = nullptr;
    engine::Button* btnCEO = nullptr;
    int ceoCount = 0;
};
