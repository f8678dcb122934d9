#pragma once

#include "ui/framework/TipInfoWindow.h"

class TipGuideInfo;

// A guide tip: its text, and a "GO" to research, the shop or the spin wheel.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
public:
    void InitCtrl() override;
    void Refresh() override;
    void OnOKClick() override;
    void SetData(TipInfo* tip);

    engine::Text* txtDesc = nullptr;
    TipGuideInfo* tipGuideInfo = nullptr;
};
