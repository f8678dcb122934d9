#pragma once

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/RowList.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MsgArgs;

// The CEOs: hire a random one (the first is free, then 20 diamonds a hire) and level them up.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
public:
    static constexpr const char* kEmptyText =
        "A CEO runs your farms for you: each one raises profits, speeds up building or pays more for time "
        "away. Your first hire is free!";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    static std::string HirePriceText(int hireCount);

    engine::Button* btnClose = nullptr;
    engine::GameObject* hire = nullptr;
    engine::Text* txtHireCost = nullptr;
    engine::Button* btnHire = nullptr;
    engine::Text* txtEmpty = nullptr;  // what a CEO does, while none is hired
    RowList viewList;

private:
    void OnHire();
    void OnCEOUpgrade(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
