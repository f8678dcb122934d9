/*
 * Loads the wheel's segments from the table and draws one with a chance of its weight over the
 * summed weights.
 */
#include "progression/boosts/SpinMgr.h"

#include <algorithm>
#include <climits>

#include "frame/text/ToolMgr.h"
#include "refdata/tables/RefSpin.h"

void SpinMgr::InitDic() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, row] : RefSpin::cacheMap) {
        infoList.emplace_back(*row);
        totalProbability += row->Probability;
    }
}

int SpinMgr::GetSpinIndex() const {
    if (infoList.empty()) {
        engine::Log::Error("SpinMgr has no segments");
        return 0;
    }
    // Without weight no draw can be reached: the wheel stops on its last segment.
    if (totalProbability < 1) return infoList.back().refSpin->Index;
    int r = ToolMgr::RangeWithMax(1, static_cast<int>(std::min<std::int64_t>(totalProbability, INT_MAX)));
    std::int64_t sum = 0;
    // With weights 10, 30 and 60, a draw of 25 passes the first sum, 10, and stops at the second,
    // 40.
    for (const SpinInfo& info : infoList) {
        sum += info.refSpin->Probability;
        if (sum >= r) return info.refSpin->Index;
    }
    return infoList.back().refSpin->Index;
}

// The result points into infoList, so it must not be kept across a call to InitDic.
const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Index == index) return &info;
    }
    return nullptr;
}
