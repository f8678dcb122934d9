/*
 * Loads the design tables at start-up and then connects them to the text code that depends on
 * them. Init is a coroutine that awaits the loads in sequence, filling the static cacheMap of each
 * row class. Only after the last load does it hand the unit suffixes to ToolMgr and install the
 * translator for drawn texts.
 */
#include "refdata/tables/RefDataMgr.h"

#include <array>

#include "frame/core/CoDelegator.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/ShownText.h"
#include "refdata/tables/RefAchievement.h"
#include "refdata/tables/RefBoost.h"
#include "refdata/tables/RefCEO.h"
#include "refdata/tables/RefCEOSkill.h"
#include "refdata/tables/RefFloor.h"
#include "refdata/tables/RefLanguage.h"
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
    // Awaiting inside the loop makes the array order the load order, and the steps below find the
    // tables already filled.
    for (Routine& load : loads) co_await CoDelegator::Instance().Coroutine(std::move(load));
    HandOverUnits();
    // RefLanguage::Shown becomes the lookup for screen texts, reading the rows loaded above.
    engine::ShownText::SetTranslator(&RefLanguage::Shown);
    engine::Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::HandOverUnits() {
    // One slot per row, so the keys are expected to run from 0 without gaps.
    std::vector<std::string> suffixes(RefUnits::cacheMap.size());
    for (const auto& [key, row] : RefUnits::cacheMap) {
        // The check keeps the write inside the vector: with keys 0, 1 and 5 there are three slots,
        // row 5 is skipped and slot 2 stays empty.
        if (key >= 0 && static_cast<std::size_t>(key) < suffixes.size()) suffixes[key] = row->Part;
    }
    ToolMgr::Instance().SetUnitSuffixes(std::move(suffixes));
}
