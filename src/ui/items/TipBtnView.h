#pragma once

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class TipInfo;
class TipPanelProxy;

// One tip button of the top panel; it opens its tip's window and then serves the next tip.
class TipBtnView {
public:
    TipBtnView(engine::GameObject* go, TipPanelProxy* panel);
    ~TipBtnView();
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    void Show(TipInfo* tip);
    void Hide();
    void OnClick();

    engine::GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Button* btnTip = nullptr;
    engine::Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

private:
    void OpenTip(TipInfo& tip) const;
};
