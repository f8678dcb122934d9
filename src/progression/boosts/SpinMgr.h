#pragma once

#include <vector>

#include "frame/core/SingletonComponent.h"
#include "progression/boosts/SpinInfo.h"

// The segments of the spin wheel and the weighted pick of one of them.
class SpinMgr : public SingletonComponent<SpinMgr> {
public:
    SpinMgr() = default;
    // A copy is a new manager; it builds its own segments when initialised.
    SpinMgr(const SpinMgr&) : SingletonComponent<SpinMgr>() {}
    SpinMgr& operator=(const SpinMgr&) = delete;

    void Init() { InitDic(); }
    void InitDic();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    // The row Index of a segment drawn by weight.
    int GetSpinIndex() const;
    const SpinInfo* GetSpinInfo(int index) const;

    std::vector<SpinInfo> infoList;
    std::int64_t totalProbability = 0;  // wide: table weights may add up past the largest int
    // Row Indexes of the last segment a spin drew and the last one paid, for the console.
    int lastDrawn = 0;
    int lastPaid = 0;
};
