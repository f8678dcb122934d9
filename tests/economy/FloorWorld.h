#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BonusChannels.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/OfflineMgr.h"
#include "frame/IUiPort.h"
#include "frame/Send.h"
#include "frame/UiPort.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefProduct.h"
#include "refdata/RefWorld.h"
#include "support/TestServices.h"

// Remembers the windows the model asked for.
class RecordingUiPort : public IUiPort {
  public:
    void OpenWindow(const std::string& name) override { opened.push_back(name); }
    void CloseWindow(const std::string&) override {}
    void CloseGroupWindow(int) override {}
    bool HasOtherWindow() const override { return false; }
    std::vector<std::string> opened;
};

// A small game of three factories (ten floors each) in two worlds, built from hand-made
// rows, with a memory store, a moving wall clock, frame time and a log of bus posts.
//   world 100: factories 1 and 2; world 101: factory 3
//   every floor: GrindRate 1, no countdown, except where a test changes its row first
//   product speed: 4 at every level (a product every 0.5 s)
class FloorWorld : public ::testing::Test, protected TestServices {
  protected:
    FloorWorld() {
        UiPort::Set(&ui);
        AddWorld(100, 1, 2);
        AddWorld(101, 3, 3);
        for (int factory = 1; factory <= 3; ++factory) {
            AddMap(factory);
            for (int i = 1; i <= 10; ++i) AddFloor((factory - 1) * 10 + i, factory, 1, 0);
        }
        for (int lv = 1; lv <= 25; ++lv) AddProduct(lv, 4.0f);
        for (int id = 1; id <= static_cast<int>(SendType::FactoryChangeComplete); ++id)
            Send::RegisterMsg(static_cast<SendType>(id), this,
                              [this](const MsgArgs& objs) { posts.push_back(objs.Id()); });
    }

    ~FloorWorld() override {
        UiPort::Set(nullptr);
        RefFloor::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        RefMap::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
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

  private:
    static void AddWorld(int index, int start, int end) {
        auto row = std::make_unique<RefWorld>();
        row->Index = index;
        row->StartFactory = start;
        row->EndFactory = end;
        RefWorld::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddMap(int factory) {
        auto row = std::make_unique<RefMap>();
        row->Index = factory;
        row->FactoryType = FactoryType::Chicken;
        RefMap::cacheMap.InsertOrAssign(factory, std::move(row));
    }

  protected:
    static void AddFloor(int floorID, int factory, int grindRate, float unlockMinutes) {
        auto row = std::make_unique<RefFloor>();
        row->FloorID = floorID;
        row->Factory = factory;
        row->GrindRate = grindRate;
        row->UnlockTime = unlockMinutes;
        row->FactoryType = FactoryType::Chicken;
        row->ProductType = ProductType::Egg;
        RefFloor::cacheMap.InsertOrAssign(floorID, std::move(row));
    }

  private:
    static void AddProduct(int lv, float speed) {
        auto row = std::make_unique<RefProduct>();
        row->Lv = lv;
        row->Speed = speed;
        RefProduct::cacheMap.InsertOrAssign(lv, std::move(row));
    }
};
