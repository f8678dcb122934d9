#pragma once

namespace engine {
class GameObject;
}
class UpgradeInfo;

// One row of the research list: level, progress, price, and the free levels an advert gives.
class UpgradeView {
public:
    // Binds the row object to the upgrade and refreshes it.
    static void Bind(engine::GameObject& row, UpgradeInfo& info);
    static void Refresh(engine::GameObject& row, const UpgradeInfo& info);
};
