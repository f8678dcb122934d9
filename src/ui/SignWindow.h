#pragma once

#include "frame/BusSubscriptions.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/RowList.h"

namespace engine {
class Button;
}
class MsgArgs;

// The daily sign-in: one row per day with its reward and state. Nothing opens it yet.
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
