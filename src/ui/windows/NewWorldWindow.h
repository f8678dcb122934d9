#pragma once

#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/RowList.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MsgArgs;

// The world portal: one tick per factory of the world; enter once all are complete.
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnEnter();

    engine::Text* txtDesc = nullptr;
    engine::Button* btnEnter = nullptr;
    engine::GameObject* imgUnActive = nullptr;
    RowList pointList;

private:
    void OnRefreshNewWorld(const MsgArgs& objs);

    BusSubscriptions subscriptions_;
};
