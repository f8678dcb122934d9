#pragma once

#include <memory>
#include <vector>

#include "ui/ListHeight.h"
#include "ui/TipBtnView.h"

class MsgArgs;

// The column of tip buttons on the top panel, made from the hidden "tip" template.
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

private:
    void OnShowTip(const MsgArgs& objs);
    TipBtnView* AddView();
};
