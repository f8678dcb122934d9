#pragma once

#include "ui/framework/TipInfoWindow.h"

class TipNewsInfo;

// A news tip: a title and a text; OK and close both close it.
class TipNewsWindow : public TipInfoWindow<TipNewsWindow> {
public:
    void InitCtrl() override;
    void Refresh() override;
    void OnPreClose() override;
    void SetData(TipInfo* tip);

    engine::Text* txtDesc = nullptr;
    engine::Text* txtNewsTitle = nullptr;
    TipNewsInfo* tipNewsInfo = nullptr;
};
