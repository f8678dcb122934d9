#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/NewAnimalPort.h"
#include "frame/Send.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefProduct.h"
#include "refdata/RefWorld.h"
#include "support/TestServices.h"

// Posts of chosen messages, each payload read as numbers.
class PostLog {
public:
    struct Post {
        SendType type;
        std::vector<double> values;
    };

    explicit PostLog(std::initializer_list<SendType> types) : types_(types) {
        for (SendType t : types_) Send::RegisterMsg(t, this, [this](const MsgArgs& a) { Record(a); });
    }
    ~PostLog() {
        for (SendType t : types_) Send::UnregisterMsg(t, this);
    }
    PostLog(const PostLog&) = delete;
    PostLog& operator=(const PostLog&) = delete;
    std::vector<Post> Of(SendType type) const {
        std::vector<Post> out;
        for (const Post& p : posts_)
            if (p.type == type) out.push_back(p);
        return out;
    }
    std::size_t Count(SendType type) const { return Of(type).size(); }
    std::vector<double> Last(SendType type) const {
        auto all = Of(type);
        return all.empty() ? std::vector<double>{} : all.back().values;
    }
    void Clear() { posts_.clear(); }

private:
    void Record(const MsgArgs& a) {
        Post post{a.Id(), {}};
        for (std::size_t i = 0; i < a.Count(); ++i) post.values.push_back(Number(*a.At(i)));
        posts_.push_back(post);
    }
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
    std::vector<SendType> types_;
    std::vector<Post> posts_;
};

// Small design tables (two worlds of three factories, ten floors each), an in-memory store
// and recorded analytics; everything is dropped after each test.
class EconomyWorld : public ::testing::Test, protected TestServices {
protected:
    EconomyWorld() {
        ClearTables();
        for (int lv = 1; lv <= 25; ++lv) AddProduct(lv, 1.0f);
    }
    ~EconomyWorld() override {
        ClearTables();
        NewAnimalPort::Set(nullptr);
        NewAnimalPort::Forget();
    }

    // The shipped layout in small: world 100 owns 1–3, world 101 owns 4–6.
    void StandardTables() {
        AddWorld(100, 1, 3);
        AddWorld(101, 4, 6);
        const FactoryType kinds[] = {FactoryType::Chicken, FactoryType::Cow, FactoryType::Sheep};
        for (int f = 1; f <= 6; ++f) AddFactory(f, kinds[(f - 1) % 3]);
    }
    static void AddWorld(int index, int start, int end) {
        auto row = std::make_unique<RefWorld>();
        row->Index = index;
        row->StartFactory = start;
        row->EndFactory = end;
        RefWorld::cacheMap.InsertOrAssign(index, std::move(row));
    }
    static void AddFloorRow(int floorID, int factory, FactoryType type) {
        auto row = std::make_unique<RefFloor>();
        row->FloorID = floorID;
        row->Factory = factory;
        row->GrindRate = 1;
        row->FactoryType = type;
        row->ProductType = ProductType::Egg;
        RefFloor::cacheMap.InsertOrAssign(floorID, std::move(row));
    }
    static void AddFactory(int factory, FactoryType type, bool withMap = true) {
        for (int p = 1; p <= 10; ++p) AddFloorRow((factory - 1) * 10 + p, factory, type);
        if (!withMap) return;
        auto map = std::make_unique<RefMap>();
        map->Index = factory;
        map->FactoryType = type;
        RefMap::cacheMap.InsertOrAssign(factory, std::move(map));
    }
    static void AddProduct(int lv, float speed) {
        auto row = std::make_unique<RefProduct>();
        row->Lv = lv;
        row->Speed = speed;
        RefProduct::cacheMap.InsertOrAssign(lv, std::move(row));
    }
    static void ClearTables() {
        RefFloor::cacheMap.Clear();
        RefWorld::cacheMap.Clear();
        RefMap::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
    }

    // A stored floor, as an earlier run of the game left it.
    void StoreFloor(int factory, int floorID, int level, int card = 0) {
        store.SetInt("FLOOR_LEVEL_" + std::to_string(floorID) + "_" + std::to_string(factory), level);
        store.SetInt("FLOOR_CARD_ID_" + std::to_string(floorID) + "_" + std::to_string(factory), card);
    }
    void Start() {
        CurrencyMgr::Instance().Init();
        FactoryMgr::Instance().Init();
    }
    void Tick(float dt) {
        clock.BeginFrame(dt);
        FactoryMgr::Instance().Update();
    }
    static FactoryMgr& Mgr() { return FactoryMgr::Instance(); }
    static FactoryInfo& Factory(int id) { return *Mgr().FactoryDic().Find(id)->get(); }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.Events()) out.push_back(e.kind + " " + e.name);
        return out;
    }
};
