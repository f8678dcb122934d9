/*
 * Builds single design rows in code and puts them straight into the static cacheMap of their
 * table. Those maps are shared by the whole process, so a row stays visible to later tests until
 * ClearAll runs. Each builder fills only the fields it has parameters for, apart from the product
 * type of a floor; the others keep what the row type gives them.
 */
#pragma once

#include <memory>
#include <string>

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
#include "refdata/tables/RefSign.h"
#include "refdata/tables/RefSpin.h"
#include "refdata/tables/RefTask.h"
#include "refdata/tables/RefTipGift.h"
#include "refdata/tables/RefTipGuide.h"
#include "refdata/tables/RefTipNews.h"
#include "refdata/tables/RefUnits.h"
#include "refdata/tables/RefUpgrade.h"
#include "refdata/tables/RefWorld.h"

// Hand-made design rows that more than one fixture needs; every field a test relies on is a
// parameter, so a fixture's choice shows where it calls.
class TableRows {
public:
    // The index is both a field of the row and its key, and the two must agree. World(2, 11, 20)
    // stores under key 2 a world with StartFactory 11 and EndFactory 20.
    static void World(int index, int startFactory, int endFactory) {
        auto row = std::make_unique<RefWorld>();
        row->Index = index;
        row->StartFactory = startFactory;
        row->EndFactory = endFactory;
        // The map takes over the row here and leaves the pointer null, so every field has to be
        // set before this line.
        RefWorld::cacheMap.InsertOrAssign(index, std::move(row));
    }
    // An egg floor.
    static void Floor(int floorID, int factory, FactoryType type, int grindRate, float unlockMinutes = 0) {
        // The key is the floor's own ID; the factory is only a field, so floors of different
        // factories still need different IDs.
        auto row = std::make_unique<RefFloor>();
        row->FloorID = floorID;
        row->Factory = factory;
        row->GrindRate = grindRate;
        row->UnlockTime = unlockMinutes;
        row->FactoryType = type;
        // Fixed here rather than passed in, so a test that needs another product type must make
        // its own row.
        row->ProductType = ProductType::Egg;
        RefFloor::cacheMap.InsertOrAssign(floorID, std::move(row));
    }
    // The factory number serves as the row's Index and as its key.
    static void Map(int factory, FactoryType type) {
        auto row = std::make_unique<RefMap>();
        row->Index = factory;
        row->FactoryType = type;
        RefMap::cacheMap.InsertOrAssign(factory, std::move(row));
    }
    // Keyed by level, so a test needs one call for each level it looks up.
    static void Product(int lv, float speed) {
        auto row = std::make_unique<RefProduct>();
        row->Lv = lv;
        row->Speed = speed;
        RefProduct::cacheMap.InsertOrAssign(lv, std::move(row));
    }
    // The icon is the one argument that may be left out, for tests that do not look at it.
    static void Boost(int index, BoostType type, float multiple, int time, const std::string& icon = "") {
        auto row = std::make_unique<RefBoost>();
        row->Index = index;
        row->BoostType = type;
        row->Multiple = multiple;
        row->Time = time;
        row->IconStr = icon;
        RefBoost::cacheMap.InsertOrAssign(index, std::move(row));
    }
    // Two int arguments come before the type and several numbers after it, so a swapped pair still
    // compiles; check the order at each call.
    static void Upgrade(int index, int world, UpgradeType type, int baseCost, float grindRate,
                        ProfitType channel, float profit, int max) {
        auto row = std::make_unique<RefUpgrade>();
        row->Index = index;
        row->WorldID = world;
        row->UpgradeType = type;
        row->BaseCost = baseCost;
        row->GrindRate = grindRate;
        row->ProfitType = channel;
        row->Profit = profit;
        row->Max = max;
        RefUpgrade::cacheMap.InsertOrAssign(index, std::move(row));
    }

    // Empties every design table, so that no row outlives the test that made it.
    static void ClearAll() {
        // Also empties tables that have no builder above, such as RefShop and RefSpin, since a
        // fixture may fill those itself. A table added to the includes needs its line here too, or
        // its rows leak into the next test.
        RefFloor::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
        RefUnits::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        RefMap::cacheMap.Clear();
        RefCEO::cacheMap.Clear();
        RefCEOSkill::cacheMap.Clear();
        RefBoost::cacheMap.Clear();
        RefShop::cacheMap.Clear();
        RefMission::cacheMap.Clear();
        RefSpin::cacheMap.Clear();
        RefUpgrade::cacheMap.Clear();
        RefAchievement::cacheMap.Clear();
        RefTipGift::cacheMap.Clear();
        RefTipGuide::cacheMap.Clear();
        RefTipNews::cacheMap.Clear();
        RefSign::cacheMap.Clear();
        RefTask::cacheMap.Clear();
        RefLanguage::cacheMap.Clear();
    }
};
