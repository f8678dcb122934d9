#pragma once

#include <functional>

#include "progression/tips/TipInfo.h"

class RefTipGuide;
class TipGuide;

// A hint at a feature. It may come out once its countdown has run and its condition holds;
// the player's clicks and whether it is still wanted are stored.
class TipGuideInfo : public TipInfo {
public:
    TipGuideInfo(TipGuide* group, const RefTipGuide* row);

    // Whether any research can be bought now. Research sets it when it starts, so the tips
    // never reach into research (which reaches the tips through the boosts).
    static void SetResearchReady(std::function<bool()> query);

    int ShowCount() const { return m_showCount; }
    void SetShowCount(int value);
    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool value);

    void Use() override;
    void Recycle() override;
    void m_Update(float deltaTime) override;
    void Reset() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    bool IsCanReset() const override { return m_showCount < 2; }
    bool IsShowTip() const override { return m_isShow; }
    void Click() override;
    int Index() const override;
    const std::string& Desc() const override;

    // Whether the feature it points at has something to do now.
    bool CheckCanUse() const;

    TipGuide* tipGuide;
    const RefTipGuide* refTipGuide;
    float curTime = 0;

private:
    int m_showCount = 0;
    bool m_isShow = true;
};
