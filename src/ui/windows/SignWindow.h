#pragma once

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/RowList.h"

namespace engine {
class Button;
}
class MsgArgs;

// The daily gift: one row per day with its reward and state; a claim flies the coins into the
// balance and closes the window.
class SignWindow : public BaseWindowWrapper<SignWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();

    engine::Button* btnClose = nullptr;
    RowList rows;

private:
    void OnSignDayChange(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
