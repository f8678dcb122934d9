#pragma once

#include "frame/core/BusSubscriptions.h"
#include "progression/tips/TipGroup.h"

class MsgArgs;
class TipGuideInfo;

// Guide tips: every randomTime seconds one of the ready hints comes out, never the same one
// twice in a row. Once all have been clicked, those clicked only once come back.
class TipGuide : public TipGroup {
public:
    explicit TipGuide(float random) : randomTime(random) {}

    void InitMsg() override;
    void ClearMsg() override;
    void InitDic() override;
    void m_Update(float deltaTime) override;
    // Some hint is still wanted.
    bool IsCanShow() const;
    void OnTryResetTipGuide(const MsgArgs& objs);

    float curRandomTime = 0;
    const float randomTime;
    TipGuideInfo* lastGuideInfo = nullptr;

private:
    TipGuideInfo* At(std::size_t i) const;
    void ShowRandomGuide();

    std::vector<TipGuideInfo*> ready_;  // scratch of ShowRandomGuide

    BusSubscriptions subscriptions_;
};
