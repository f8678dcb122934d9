#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/OfflineMgr.h"
#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "support/RecordingUiPort.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// A small game of three factories (ten floors each) in two worlds, built from hand-made
// rows, with a memory store, a moving wall clock, frame time and a log of bus posts.
//   world 100: factories 1 and 2; world 101: factory 3
//   every floor: GrindRate 1, no countdown, except where a test changes its row first
//   product speed: 4 at every level (a product every 0.5 s)
class FloorWorld : public ::testing::Test, protected TestServices {
protected:
    FloorWorld() {
        UiPort::Set(&ui);
        TableRows::World(100, 1, 2);
        TableRows::World(101, 3, 3);
        for (int factory = 1; factory <= 3; ++factory) {
            TableRows::Map(factory, FactoryType::Chicken);
            for (int i = 1; i <= 10; ++i)
                TableRows::Floor((factory - 1) * 10 + i, factory, FactoryType::Chicken, 1, 0);
        }
        for (int lv = 1; lv <= 25; ++lv) TableRows::Product(lv, 4.0f);
        for (int id = 1; id <= static_cast<int>(SendType::FactoryChangeComplete); ++id)
            Send::RegisterMsg(static_cast<SendType>(id), this,
                              [this](const MsgArgs& objs) { posts.push_back(objs.Id()); });
    }

    ~FloorWorld() override {
        UiPort::Set(nullptr);
        TableRows::ClearAll();
        BonusChannels::SetUpgradeProfit(nullptr);
        BonusChannels::SetTypeAddition(nullptr);
        BonusChannels::SetAchievementProfit(nullptr);
        BonusChannels::SetTotalMul(nullptr);
        BonusChannels::SetUseTimeDic(nullptr);
    }

    static RefFloor& Row(int floorID) { return *const_cast<RefFloor*>(RefFloor::GetRef(floorID)); }

    // Builds the registry the way start-up does (offline time first).
    void Boot() {
        OfflineMgr::Instance().Init();
        FactoryMgr::Instance().Init();
    }

    FloorInfo& Floor(int floorID) {
        FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(Row(floorID).Factory);
        return *factory->GetFloorInfoFromID(floorID);
    }
    FactoryInfo& Factory(int id) { return *FactoryMgr::Instance().GetFacotryInfoFromID(id); }

    // One frame of `dt` seconds through one floor.
    void Tick(FloorInfo& floor, float dt, float speedMul = 1) {
        clock.BeginFrame(dt);
        floor.Update(speedMul);
    }
    void MoveClock(double seconds) { wall.Move(static_cast<std::int64_t>(seconds * 1000)); }

    int Count(SendType type) const {
        int n = 0;
        for (SendType t : posts) n += t == type;
        return n;
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.Events()) names.push_back(e.name);
        return names;
    }

    RecordingUiPort ui;
    std::vector<SendType> posts;
};
