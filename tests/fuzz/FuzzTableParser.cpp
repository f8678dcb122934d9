// Any text as any design table: the parser and every row class must take it without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "refdata/D2TableMgr.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefMission.h"
#include "refdata/RefProduct.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"
#include "refdata/RefUnits.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"

namespace {

template <typename Row>
void Load(std::string_view text) {
    D2TableMgr::LoadByTable(Row::cacheMap, D2TableMgr::LoadTableByText(D2TableMgr::TableName<Row>(), text));
    Row::cacheMap.Clear();
}

using Loader = void (*)(std::string_view);
constexpr Loader kLoaders[] = {
    Load<RefFloor>,       Load<RefProduct>, Load<RefUnits>,    Load<RefWorld>,
    Load<RefMap>,         Load<RefCEO>,     Load<RefCEOSkill>, Load<RefBoost>,
    Load<RefShop>,        Load<RefMission>, Load<RefSpin>,     Load<RefUpgrade>,
    Load<RefAchievement>, Load<RefTipGift>, Load<RefTipGuide>, Load<RefTipNews>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    kLoaders[data[0] % std::size(kLoaders)](text);
    return 0;
}
