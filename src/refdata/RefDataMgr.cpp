/*
 * Fills the row classes' static maps from the design tables during start-up, then passes on what
 * other systems need. Init is a coroutine that waits for its loads first; the unit suffixes come
 * after them because HandOverUnits reads the loaded unit rows. That step turns rows looked up by
 * key into a plain list indexed by key.
 */
#include "refdata/RefDataMgr.h"

#include <array>

#include "frame/CoDelegator.h"
#include "frame/ToolMgr.h"
#include "platform/core/ShownText.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefFloor.h"
#include "refdata/RefLanguage.h"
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

Routine RefDataMgr::Init() {
    engine::Log::Info("RefDataMgr Init Start!!!");
    // The language table first, so the loading screen reads its texts; the sign-in and task
    // tables join the game later in start-up, with their managers.
    std::array<Routine, 17> loads = {
        Co_LoadGeneric(RefLanguage::cacheMap), Co_LoadGeneric(RefFloor::cacheMap),
        Co_LoadGeneric(RefProduct::cacheMap),  Co_LoadGeneric(RefUnits::cacheMap),
        Co_LoadGeneric(RefWorld::cacheMap),    Co_LoadGeneric(RefMap::cacheMap),
        Co_LoadGeneric(RefCEO::cacheMap),      Co_LoadGeneric(RefCEOSkill::cacheMap),
        Co_LoadGeneric(RefBoost::cacheMap),    Co_LoadGeneric(RefShop::cacheMap),
        Co_LoadGeneric(RefMission::cacheMap),  Co_LoadGeneric(RefSpin::cacheMap),
        Co_LoadGeneric(RefUpgrade::cacheMap),  Co_LoadGeneric(RefAchievement::cacheMap),
        Co_LoadGeneric(RefTipGift::cacheMap),  Co_LoadGeneric(RefTipGuide::cacheMap),
        Co_LoadGeneric(RefTipNews::cacheMap),
    };
    // Co_LoadGeneric waits on the pending count shared by all tables, so one table can be held
    // here until another's load is done too.
    for (Routine& load : loads) co_await CoDelegator::Instance().Coroutine(std::move(load));
    HandOverUnits();
    engine::ShownText::SetTranslator(&RefLanguage::Shown);
    engine::Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::HandOverUnits() {
    // The row count sets the list's length and keys serve as positions. Three rows keyed 0, 1 and
    // 5 give three entries: 5 is out of range and dropped, and entry 2 stays empty.
    std::vector<std::string> suffixes(RefUnits::cacheMap.size());
    for (const auto& [key, row] : RefUnits::cacheMap) {
        if (key >= 0 && static_cast<std::size_t>(key) < suffixes.size()) suffixes[key] = row->Part;
    }
    ToolMgr::Instance().SetUnitSuffixes(std::move(suffixes));
}
