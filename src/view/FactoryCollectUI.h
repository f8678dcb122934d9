#pragma once

class FactoryView;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The in-world coin counter of a factory: its uncollected coin and its income per second.
class FactoryCollectUI {
public:
    // `root` is the factory's "collectUI".
    explicit FactoryCollectUI(engine::GameObject* root);

    void SetData(FactoryView* view);
    void RefreshCoin();
    void RefreshIncome();
    void ClearData();

    FactoryView* factoryView = nullptr;
    engine::GameObject* ItemGO = nullptr;
    engine::Text* txtEarn = nullptr;
    engine::Text* txtCurCoin = nullptr;
};
