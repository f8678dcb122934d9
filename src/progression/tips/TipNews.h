#pragma once

#include "frame/core/BusSubscriptions.h"
#include "progression/tips/TipGroup.h"

class MsgArgs;
class TipNewsInfo;

// News tips: one at a time, every spawnTime seconds, only while no gift or guide tip is out.
class TipNews : public TipGroup {
public:
    TipNews() { maxShowCount = 1; }

    void InitMsg() override;
    void ClearMsg() override;
    void InitDic() override;
    void m_Update(float deltaTime) override;
    // Some news item is still wanted.
    bool IsCanShow() const;
    void OnTryResetTipNew(const MsgArgs& objs);

    float curTime = 0;
    const float spawnTime = 180;

private:
    TipNewsInfo* At(std::size_t i) const;

    BusSubscriptions subscriptions_;
};
