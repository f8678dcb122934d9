/*
 * Shared fixture for the economy tests, together with a recorder for posted messages. EconomyWorld
 * fills the static design tables, and a test then writes saved values to the store before Start
 * loads the managers from it. Tick afterwards moves the clock and the factories together. PostLog
 * listens for chosen messages and keeps their payloads as plain numbers, in the order they were
 * posted.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/NewAnimalPort.h"
#include "frame/core/Send.h"
#include "support/PostListener.h"
#include "support/TableRows.h"
#include "support/TestServices.h"

// Posts of chosen messages, each payload read as numbers.
class PostLog : public PostListener {
public:
    struct Post {
        SendType type;
        std::vector<double> values;
    };

    explicit PostLog(std::initializer_list<SendType> types) : PostListener(types) {}
    // Returns copies in posting order, so the result stays valid after Clear or further posts.
    std::vector<Post> Of(SendType type) const {
        std::vector<Post> out;
        for (const Post& p : posts_)
            if (p.type == type) out.push_back(p);
        return out;
    }
    std::size_t Count(SendType type) const { return Of(type).size(); }
    // Empty both when nothing was posted and when the last post had no payload. Use Count to tell
    // the two apart.
    std::vector<double> Last(SendType type) const {
        auto all = Of(type);
        return all.empty() ? std::vector<double>{} : all.back().values;
    }
    void Clear() { posts_.clear(); }

private:
    void Record(const MsgArgs& a) override {
        Post post{a.Id(), {}};
        for (std::size_t i = 0; i < a.Count(); ++i) post.values.push_back(Number(*a.At(i)));
        posts_.push_back(post);
    }
    // Kinds without a numeric reading become 0, so the later values of a payload keep their
    // positions.
    static double Number(const MsgValue& v) {
        switch (v.Kind()) {
            case MsgKind::Bool: return v.AsBool();
            case MsgKind::Int: return v.AsInt();
            case MsgKind::Long:
            case MsgKind::Enum: return static_cast<double>(v.AsLong());
            case MsgKind::Float: return v.AsFloat();
            case MsgKind::Double: return v.AsDouble();
            default: return 0;
        }
    }
    std::vector<Post> posts_;
};

// Small design tables (two worlds of three factories, ten floors each), an in-memory store
// and recorded analytics; everything is dropped after each test.
class EconomyWorld : public ::testing::Test, protected TestServices {
protected:
    // The tables are static and outlive a test, so they are cleared before filling as well as
    // afterwards.
    EconomyWorld() {
        TableRows::ClearAll();
        for (int lv = 1; lv <= 25; ++lv) TableRows::Product(lv, 1.0f);
    }
    ~EconomyWorld() override {
        TableRows::ClearAll();
        NewAnimalPort::Set(nullptr);
        NewAnimalPort::Forget();
    }

    // The shipped layout in small: world 100 owns 1–3, world 101 owns 4–6.
    void StandardTables() {
        TableRows::World(100, 1, 3);
        TableRows::World(101, 4, 6);
        const FactoryType kinds[] = {FactoryType::Chicken, FactoryType::Cow, FactoryType::Sheep};
        // The three kinds repeat, so factories 1 and 4 are both chicken farms and can be compared
        // directly.
        for (int f = 1; f <= 6; ++f) AddFactory(f, kinds[(f - 1) % 3]);
    }
    // Ten floors of grind rate 1, and the factory's map unless `withMap` is false.
    static void AddFactory(int factory, FactoryType type, bool withMap = true) {
        // Floor ids run on across factories: factory 4 has ids 31 to 40.
        for (int p = 1; p <= 10; ++p) TableRows::Floor((factory - 1) * 10 + p, factory, type, 1);
        if (withMap) TableRows::Map(factory, type);
    }

    // A stored floor, as an earlier run of the game left it.
    void StoreFloor(int factory, int floorID, int level, int card = 0) {
        // The key has the floor before the factory, so floor 31 of factory 4 is FLOOR_LEVEL_31_4.
        // Call this before Start, which reads the stored values.
        store.SetInt("FLOOR_LEVEL_" + std::to_string(floorID) + "_" + std::to_string(factory), level);
        store.SetInt("FLOOR_CARD_ID_" + std::to_string(floorID) + "_" + std::to_string(factory), card);
    }
    void Start() {
        CurrencyMgr::Instance().Init();
        FactoryMgr::Instance().Init();
    }
    // The frame must begin before the update, so that the manager sees the new time step.
    void Tick(float dt) {
        clock.BeginFrame(dt);
        FactoryMgr::Instance().Update();
    }
    static FactoryMgr& Mgr() { return FactoryMgr::Instance(); }
    // The id must be in the loaded tables, because the lookup result is dereferenced without a
    // check.
    static FactoryInfo& Factory(int id) { return *Mgr().FactoryDic().Find(id)->get(); }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.Events()) out.push_back(e.kind + " " + e.name);
        return out;
    }
};
