#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "frame/core/Send.h"
#include "frame/core/IMessageTipPort.h"
#include "frame/core/MessageTip.h"
#include "support/PostListener.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// Message texts the model showed the player.
class RecordingTips : public IMessageTipPort {
public:
    void ShowTip(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Payloads of chosen messages, read as numbers (the first value, or none).
class Posts : public PostListener {
public:
    explicit Posts(std::initializer_list<SendType> types) : PostListener(types) {}
    int Count(SendType type) const {
        return static_cast<int>(values_.count(type) ? values_.at(type).size() : 0);
    }
    // Posts of MissionValueAdd by mission type, with their amounts.
    std::vector<double> Missions(MissionType type) const {
        auto it = missions_.find(type);
        return it == missions_.end() ? std::vector<double>{} : it->second;
    }

private:
    void Record(const MsgArgs& a) override {
        values_[a.Id()].push_back(a.Count());
        if (a.Id() == SendType::MissionValueAdd)
            missions_[a.GetEnum<MissionType>(0)].push_back(a.Get<double>(1));
    }
    std::map<SendType, std::vector<std::size_t>> values_;
    std::map<MissionType, std::vector<double>> missions_;
};

// A store, a clock and small design tables for research, CEOs and the shop; every singleton
// and table is dropped after each test.
class ResearchWorld : public ::testing::Test, protected TestServices {
protected:
    ResearchWorld() : TestServices({.analytics = false}) {
        MessageTip::Set(&tips);
        TableRows::ClearAll();
        TableRows::World(100, 1, 3);
        TableRows::World(101, 4, 6);
    }
    ~ResearchWorld() override {
        TableRows::ClearAll();
        MessageTip::Set(nullptr);
    }

    // A research row; most tests want a product-price step of 5 % up to level 10.
    static void AddUpgrade(int index, int world, UpgradeType type, int baseCost, float grindRate,
                           ProfitType channel = ProfitType::ProductPrice, float profit = 0.05f,
                           int max = 10) {
        TableRows::Upgrade(index, world, type, baseCost, grindRate, channel, profit, max);
    }
    static void AddCEO(int index, const std::string& skills, int probability, int cost = 10) {
        auto row = std::make_unique<RefCEO>();
        row->Index = index;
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
    static void AddShop(int id, UnLockType unlock, ItemType item, int param, int value,
                        const std::string& desc) {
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
    // Fresh process state on the same store, as after closing the game.
    static void Restart() { SingletonRegistry::ResetAll(); }
    static CurrencyMgr& Currency() { return CurrencyMgr::Instance(); }
    static void SetWorld(int world) { FactoryMgr::Instance().SetCurWorldID(world); }

    RecordingTips tips;
};
