/*
 * Gives mission and achievement tests a clean, repeatable world: cleared tables, four worlds of
 * three factories each and a fixed random seed. Tests add their rows with the static helpers, call
 * Watch for the messages of interest and read the totals through Posts. Relaunch resets the
 * singletons but leaves the store alone, so saved progress can be checked across a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "economy/FactoryMgr.h"
#include "frame/core/GameRandom.h"
#include "frame/core/Send.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// An in-memory store, hand-made mission, achievement and world tables, and a count of the
// posts of every message; all dropped after each test.
class MissionsWorld : public ::testing::Test, protected TestServices {
protected:
    MissionsWorld() : TestServices({.clocks = false, .analytics = false}) {
        GameRandom::UseSeed(7);
        TableRows::ClearAll();
        TableRows::World(100, 1, 3);
        TableRows::World(101, 4, 6);
        TableRows::World(102, 7, 9);
        TableRows::World(103, 10, 12);
    }
    ~MissionsWorld() override { TableRows::ClearAll(); }

    static void AddMission(int id, MissionType type, int factor, int condition, int reward) {
        auto row = std::make_unique<RefMission>();
        row->MissionId = id;
        row->MissionType = type;
        row->FactorId = factor;
        row->Condition = condition;
        row->RewardValue = reward;
        // Floor missions fill two placeholders, the floor before the factory; other types fill
        // only {0}.
        row->Desc = type == MissionType::ReachFloor ? "Open floor {1} in factory {0}" : "Open {0}";
        RefMission::cacheMap.InsertOrAssign(id, std::move(row));
    }
    static void AddAchievement(int index, int world, int product, int condition, float difficulty,
                               float profit) {
        auto row = std::make_unique<RefAchievement>();
        row->Index = index;
        row->WorldID = world;
        row->ProductID = product;
        row->Condition = condition;
        row->Difficulty = difficulty;
        row->Profit = profit;
        RefAchievement::cacheMap.InsertOrAssign(index, std::move(row));
    }

    // Counts posts of `type` from now on.
    void Watch(SendType type) {
        // A missing entry starts at zero, so the first post makes it 1. The lambda holds this, so
        // it must not be called after the fixture is gone.
        Send::RegisterMsg(type, &posts_, [this, type](const MsgArgs&) { ++posts_[type]; });
    }
    int Posts(SendType type) const {
        // Uses find because operator[] would insert and cannot run in a const method. An unwatched
        // type reads 0, just like a watched one without posts.
        auto it = posts_.find(type);
        return it == posts_.end() ? 0 : it->second;
    }
    // A new process on the same store.
    void Relaunch() {
        posts_.clear();
        SingletonRegistry::ResetAll();
    }

    static void SetIncome(double perSecond) { FactoryMgr::Instance().FactorysPerSecondIncome = perSecond; }

private:
    std::map<SendType, int> posts_;
};
