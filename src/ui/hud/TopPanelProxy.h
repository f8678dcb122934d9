#pragma once

#include <memory>

#include "frame/core/BusSubscriptions.h"
#include "ui/hud/CEOPanelProxy.h"
#include "ui/hud/TimePanelProxy.h"
#include "ui/hud/TipPanelProxy.h"

namespace engine {
class Text;
}
class MsgArgs;

// The top of the main screen: spin, the boost multiplier (to the shop), the running timers,
// the CEO button and the tip buttons.
class TopPanelProxy {
public:
    explicit TopPanelProxy(engine::GameObject* itemGO);
    ~TopPanelProxy();
    TopPanelProxy(const TopPanelProxy&) = delete;
    TopPanelProxy& operator=(const TopPanelProxy&) = delete;

    void OnOpen();
    void OnClose();
    void Step(float deltaTime);
    void RefreshBoost();
    // Shown only once the main screen shows its buttons.
    void Show(bool show);

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Trans = nullptr;
    engine::Button* btnSpin = nullptr;
    engine::Text* txtMultiple = nullptr;
    engine::Button* btnMultiple = nullptr;
    std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
    std::unique_ptr<TipPanelProxy> tipPanelProxy;
    std::unique_ptr<TimePanelProxy> timePanelProxy;
    bool allowed = false;

private:
    void OnShowTopPanel(const MsgArgs& objs);
    void OnHideTopPanel(const MsgArgs& objs);
    void OnTotalBoostMulChange(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
