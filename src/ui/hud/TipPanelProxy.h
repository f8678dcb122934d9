#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "ui/framework/ListHeight.h"
#include "ui/items/TipBtnView.h"

class MsgArgs;
namespace engine {
class Text;
}  // namespace engine

// The tip buttons on the top panel, made from the hidden "tip" template. They lie stacked in
// one slot of the header, the newest on top, with a badge counting them when there are more
// than one, so no tip covers the floors below the header.
class TipPanelProxy {
public:
    explicit TipPanelProxy(engine::GameObject* itemGO);
    ~TipPanelProxy();
    TipPanelProxy(const TipPanelProxy&) = delete;
    TipPanelProxy& operator=(const TipPanelProxy&) = delete;

    void SetData();
    void ClearData();
    void ShowTip(TipInfo* tip);
    void RefreshHeight();

    engine::GameObject* rectTr = nullptr;
    engine::GameObject* tipPrefab = nullptr;
    std::vector<std::unique_ptr<TipBtnView>> viewList;
    ListHeight height;
    engine::GameObject* countTR = nullptr;  // the badge, "TipCount" beside the list
    engine::Text* txtCount = nullptr;

private:
    void OnShowTip(const MsgArgs& objs);
    TipBtnView* AddView();
    void ShowCount(int shown);

    BusSubscriptions subscriptions_;
};
