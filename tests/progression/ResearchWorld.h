/*
 * Gives progression tests a fixture with small design tables, plus recorders for the tips and
 * messages that the code under test sends out. The tables are static caches shared by the whole
 * process, so the fixture empties them on the way in and on the way out, and tests fill them
 * through the Add helpers. The recorders register themselves with global services and therefore
 * must be detached before they die.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/Send.h"
#include "frame/IMessageTipPort.h"
#include "frame/MessageTip.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefShop.h"
#include "refdata/RefTask.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"
#include "support/TestServices.h"

// Message texts the model showed the player.
class RecordingTips : public IMessageTipPort {
public:
    void ShowTip(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Payloads of chosen messages, read as numbers (the first value, or none).
class Posts {
public:
    explicit Posts(std::initializer_list<SendType> types) : types_(types) {
        // The handler captures this object, and the object also serves as the key for
        // unregistering. That is why copying is forbidden below.
        for (SendType t : types_) Send::RegisterMsg(t, this, [this](const MsgArgs& a) { Record(a); });
    }
    ~Posts() {
        // Without this, a later post would call into a destroyed recorder.
        for (SendType t : types_) Send::UnregisterMsg(t, this);
    }
    Posts(const Posts&) = delete;
    Posts& operator=(const Posts&) = delete;
    // Each post leaves one entry, so the list's size is the number of posts. A type with no posts
    // gives 0 without reaching at(), which would throw.
    int Count(SendType type) const { return static_cast<int>(values_.count(type) ? values_.at(type).size() : 0); }
    // Posts of MissionValueAdd by mission type, with their amounts.
    std::vector<double> Missions(MissionType type) const {
        // Filled only if MissionValueAdd was among the types given to the constructor.
        auto it = missions_.find(type);
        return it == missions_.end() ? std::vector<double>{} : it->second;
    }

private:
    void Record(const MsgArgs& a) {
        values_[a.Id()].push_back(a.Count());
        // Only this message is known to carry a mission type first and a double amount second, so
        // the payload is read for no other.
        if (a.Id() == SendType::MissionValueAdd) missions_[a.GetEnum<MissionType>(0)].push_back(a.Get<double>(1));
    }
    std::vector<SendType> types_;
    std::map<SendType, std::vector<std::size_t>> values_;
    std::map<MissionType, std::vector<double>> missions_;
};

// A store, a clock and small design tables for research, CEOs and the shop; every singleton
// and table is dropped after each test.
class ResearchWorld : public ::testing::Test, protected TestServices {
protected:
    ResearchWorld() : TestServices({.analytics = false}) {
        // Runs in the constructor's body, when the tips member already exists.
        MessageTip::Set(&tips);
        ClearTables();
        // World 100 gets factories 1 to 3 and world 101 gets 4 to 6, so the ranges do not overlap.
        AddWorld(100, 1);
        AddWorld(101, 4);
    }
    ~ResearchWorld() override {
        ClearTables();
        // The global pointer must be cleared here, as the recorder it points to is destroyed right
        // after this body.
        MessageTip::Set(nullptr);
    }

    static void AddWorld(int index, int startFactory) {
        auto row = std::make_unique<RefWorld>();
        row->Index = index;
        row->StartFactory = startFactory;
        row->EndFactory = startFactory + 2;
        // A row with an index already in the table replaces the old one, so a test can override
        // the defaults. The other Add helpers work the same way.
        RefWorld::cacheMap.InsertOrAssign(index, std::move(row));
    }
    // The defaults describe a product price upgrade of 0.05 with at most 10 levels; tests that
    // only care about costs can leave them out.
    static void AddUpgrade(int index, int world, UpgradeType type, int baseCost, float grindRate,
                           ProfitType channel = ProfitType::ProductPrice, float profit = 0.05f, int max = 10) {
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
    static void AddCEO(int index, const std::string& skills, int probability, int cost = 10) {
        auto row = std::make_unique<RefCEO>();
        row->Index = index;
        // The name is derived from the index, so index 3 becomes "CEO 3".
        row->Name = "CEO " + std::to_string(index);
        row->Skills = skills;
        row->Probability = probability;
        row->Cost = cost;
        RefCEO::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddSkill(int index, CEOSkillType type, float add) {
        auto row = std::make_unique<RefCEOSkill>();
        row->Index = index;
        row->CEOSkillType = type;
        row->Add = add;
        RefCEOSkill::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddShop(int id, UnLockType unlock, ItemType item, int param, int value, const std::string& desc) {
        auto row = std::make_unique<RefShop>();
        row->ItemId = id;
        row->UnLockType = unlock;
        row->ItemType = item;
        row->Param = param;
        row->Value = value;
        row->Desc = desc;
        RefShop::cacheMap.InsertOrAssign(id, std::move(row));
    }
    static void AddTask(int id, TaskType type, int condition) {
        auto row = std::make_unique<RefTask>();
        row->TaskId = id;
        row->TaskType = type;
        row->Condition = condition;
        RefTask::cacheMap.InsertOrAssign(id, std::move(row));
    }
    // The time is in seconds.
    static void AddBoostRow(int index, BoostType type, float multiple, int time) {
        auto row = std::make_unique<RefBoost>();
        row->Index = index;
        row->BoostType = type;
        row->Multiple = multiple;
        row->Time = time;
        RefBoost::cacheMap.InsertOrAssign(index, std::move(row));
    }
    // A table added to this fixture needs a line here too, or its rows leak into the next test.
    static void ClearTables() {
        RefWorld::cacheMap.Clear();
        RefUpgrade::cacheMap.Clear();
        RefCEO::cacheMap.Clear();
        RefCEOSkill::cacheMap.Clear();
        RefShop::cacheMap.Clear();
        RefTask::cacheMap.Clear();
        RefBoost::cacheMap.Clear();
    }
    // Fresh process state on the same store, as after closing the game.
    static void Restart() { SingletonRegistry::ResetAll(); }
    // Fetches the instance on each call, so it still gives the current one after a Restart.
    static CurrencyMgr& Currency() { return CurrencyMgr::Instance(); }
    static void SetWorld(int world) { FactoryMgr::Instance().SetCurWorldID(world); }

    RecordingTips tips;
};
