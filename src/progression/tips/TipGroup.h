#pragma once

#include <memory>
#include <vector>

#include "progression/tips/TipInfo.h"

// One kind of tip with its own clock and its own limit of tips on screen.
class TipGroup {
public:
    TipGroup() = default;
    virtual ~TipGroup();
    TipGroup(const TipGroup&) = delete;
    TipGroup& operator=(const TipGroup&) = delete;

    virtual void Init();
    virtual void Clear() { ClearMsg(); }
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitDic() {}
    virtual void m_Update(float deltaTime) { (void)deltaTime; }
    // Puts out one usable tip picked uniformly; nothing when none qualifies.
    virtual void RandomTip();
    virtual void ChangeShowCount(int n);

    // Posts ShowTip for the tip panel and counts the tip as on screen.
    void ShowTip(TipInfo* tip);
    // A tip handed back: true when it was on screen (it then no longer is).
    bool TakeBack(const TipInfo* tip);
    // Tips on screen, in the order they came out.
    const std::vector<TipInfo*>& ShowList() const { return showList; }

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;

private:
    std::vector<TipInfo*> showList;
    std::vector<TipInfo*> usable_;  // scratch of RandomTip
};
