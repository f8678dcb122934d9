#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "platform/scene/Scene.h"
#include "platform/headless/RecordingRatingPrompt.h"
#include "support/PostListener.h"
#include "support/RecordingUiPort.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// How many times each message was posted.
class PostCount : public PostListener {
public:
    explicit PostCount(std::initializer_list<SendType> types) : PostListener(types) {}
    int operator[](SendType type) const {
        auto it = counts_.find(type);
        return it == counts_.end() ? 0 : it->second;
    }
    void Clear() { counts_.clear(); }

private:
    void Record(const MsgArgs& a) override { ++counts_[a.Id()]; }
    std::map<SendType, int> counts_;
};

// A clock, a store, a scene and small tables; every singleton and table is dropped after each test.
class BoostsWorld : public ::testing::Test, protected TestServices {
protected:
    static constexpr std::int64_t kStart = kStartMillis / 1000;  // seconds

    BoostsWorld() : TestServices({.analytics = false}) {
        auto& s = engine::Services::Get();
        s.scene = &scene;
        s.rating = &rating;
        UiPort::Set(&ui);
        TableRows::ClearAll();
    }
    ~BoostsWorld() override {
        TableRows::ClearAll();
        UiPort::Set(nullptr);
    }

    // Each boost row names its own icon.
    static void AddBoostRow(int index, BoostType type, float multiple, int time) {
        TableRows::Boost(index, type, multiple, time, "icon_" + std::to_string(index));
    }
    static void AddSpinRow(int index, RewardType type, int value, int probability) {
        auto row = std::make_unique<RefSpin>();
        row->Index = index;
        row->RewardType = type;
        row->Value = value;
        row->Probability = probability;
        RefSpin::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddSignRow(int day, int reward) {
        auto row = std::make_unique<RefSign>();
        row->Day = day;
        row->RewardType = RewardType::Coin;
        row->RewardNum = reward;
        RefSign::cacheMap.InsertOrAssign(day, std::move(row));
    }
    // Fresh process state on the same store and clock, as after closing the game.
    void Restart() { SingletonRegistry::ResetAll(); }
    std::int64_t Now() const { return wall.NowMillis() / 1000; }
    void MoveClock(std::int64_t seconds) { wall.Move(seconds * 1000); }

    engine::Scene scene;
    engine::RecordingRatingPrompt rating;
    RecordingUiPort ui;
};
