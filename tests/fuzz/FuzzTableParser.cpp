// Any text as any design table: the parser and every row class must take it without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "refdata/parser/D2TableMgr.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefMap.h"
#include "refdata/tables/RefMission.h"
#include "refdata/tables/RefProduct.h"
#include "refdata/tables/RefShop.h"
#include "refdata/tables/RefSpin.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "refdata/tables/RefTipNews.h"
#include "refdata/tables/RefUnits.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

namespace {

// Parses the text under the table name of the row class and fills that class's static cacheMap.
// The map outlives the call, so it is cleared to keep the rows of one input out of the next.
template <typename Row>
void Load(std::string_view text) {
    D2TableMgr::LoadByTable(Row::cacheMap, D2TableMgr::LoadTableByText(D2TableMgr::TableName<Row>(), text));
    Row::cacheMap.Clear();
}

using Loader = void (*)(std::string_view);
// The position in this array is what the first input byte selects, so reordering or inserting
// entries changes which table a kept input reaches.
constexpr Loader kLoaders[] = {
    Load<RefFloor>,       Load<RefProduct>, Load<RefUnits>,    Load<RefWorld>,
    Load<RefMap>,         Load<RefCEO>,     Load<RefCEOSkill>, Load<RefBoost>,
    Load<RefShop>,        Load<RefMission>, Load<RefSpin>,     Load<RefUpgrade>,
    Load<RefAchievement>, Load<RefTipGift>, Load<RefTipGuide>, Load<RefTipNews>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this check data[0] would read past the input and size - 1 would wrap round. A single
    // byte is enough: it picks a table and leaves an empty text.
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // With 16 loaders a first byte of 18 picks index 2, RefUnits.
    kLoaders[data[0] % std::size(kLoaders)](text);
    return 0;
}
