#pragma once

#include "progression/tips/TipInfo.h"

class RefTipNews;
class TipNews;

// A news item. Like a guide tip its clicks and wanted flag are stored; once out it stays
// used until it is reset.
class TipNewsInfo : public TipInfo {
public:
    TipNewsInfo(TipNews* group, const RefTipNews* row);

    int ShowCount() const { return m_showCount; }
    void SetShowCount(int value);
    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool value);

    void Recycle() override;
    void Reset() override;
    std::string GetIconStr(bool, int) const override { return "iconNews"; }
    bool IsCanReset() const override { return m_showCount < 2; }
    bool IsShowTip() const override { return m_isShow; }
    void Click() override;
    int Index() const override;
    const std::string& Desc() const override;

    TipNews* tipNews;
    const RefTipNews* refTipNews;

private:
    int m_showCount = 0;
    bool m_isShow = true;
};
