#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BonusChannels.h"
#include "frame/core/GameRandom.h"
#include "frame/core/Send.h"
#include "progression/tips/TipInfo.h"
#include "progression/tips/TipMgr.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// Tip tables made by hand over a memory store; remembers every tip posted for the panel.
//   gift rows: 1 Cash, 2 GoldProduct, 3 None (a test may clear them and add its own)
class TipWorld : public ::testing::Test, protected TestServices {
protected:
    TipWorld() : TestServices({.clocks = false, .analytics = false}) {
        GameRandom::UseSeed(7);
        AddGift(1, TipGiftType::Cash);
        AddGift(2, TipGiftType::GoldProduct);
        AddGift(3, TipGiftType::None);
        Listen();
    }
    ~TipWorld() override {
        TableRows::ClearAll();
        BonusChannels::SetUpgradeProfit(nullptr);
    }

    static void AddGift(int index, TipGiftType type) {
        auto row = std::make_unique<RefTipGift>();
        row->Index = index;
        row->TipGiftType = type;
        RefTipGift::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddGuide(int index, TipGuideType type, float time) {
        auto row = std::make_unique<RefTipGuide>();
        row->Index = index;
        row->TipGuideType = type;
        row->IconStr = "guide_" + std::to_string(index);
        row->Time = time;
        RefTipGuide::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddNews(int index) {
        auto row = std::make_unique<RefTipNews>();
        row->Index = index;
        RefTipNews::cacheMap.InsertOrAssign(index, std::move(row));
    }

    // Frames of `dt` seconds through the tip clocks for `seconds`.
    static void Run(float seconds, float dt = 0.5f) {
        for (float t = 0; t < seconds; t += dt) TipMgr::Instance().Update(dt);
    }
    // Drops every singleton and starts the tips again over the same store (a relaunch).
    void Relaunch() {
        SingletonRegistry::ResetAll();
        shown.clear();
        Listen();
        TipMgr::Instance().Init();
    }

    std::vector<TipInfo*> shown;

private:
    void Listen() {
        Send::RegisterMsg(SendType::ShowTip, this,
                          [this](const MsgArgs& objs) { shown.push_back(objs.Get<TipInfo*>(0)); });
    }
};
