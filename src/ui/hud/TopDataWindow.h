#pragma once

#include <string>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/FlyCoinEffect.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class MsgArgs;

// The balance bar: cash and diamonds with their shop buttons, the coins that fly into it
// for every reward, and a close button another window may borrow.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshCurrency();
    // The borrowed close button goes with the window that borrowed it, however that closed.
    void HideClose(const std::string& windowName);
    void ShowFlyEffect(engine::Vec2 start, engine::Vec2 target, int count, const std::string& icon);
    int FlyingCoins() const { return flyCoins.Flying(); }

    engine::Text* txtCurrency = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgDiamond = nullptr;
    engine::Button* btnAddMoney = nullptr;
    engine::Button* btnAddDiamond = nullptr;
    engine::Button* btnClose = nullptr;
    std::string closeWindowName;
    FlyCoinEffect flyCoins;

private:
    void OnBalanceChange(const MsgArgs& objs);
    void OnShowTopClose(const MsgArgs& objs);
    void OnShowFlyCoin(const MsgArgs& objs);
    void OnCloseClick();

    BusSubscriptions subscriptions_;
};
