#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/core/LocalAssetMgr.h"
#include "frame/core/Routine.h"
#include "frame/core/Singleton.h"
#include "frame/core/WaitFrame.h"
#include "platform/core/Log.h"
#include "refdata/parser/CellText.h"
#include "refdata/parser/D2TableMgr.h"
#include "refdata/parser/RefBase.h"

// Loads design tables into their row classes' maps. `pendings` counts the loads started and
// not yet finished, over all tables.
template <typename T>
class BaseRefDataMgr : public Singleton<T> {
public:
    static inline int pendings = 0;

    // Loads one table and finishes once no load is pending.
    template <typename K, typename Row>
    Routine Co_LoadGeneric(D2TableMgr::Table<K, Row>& table);

    // The same load, without waiting for it.
    template <typename K, typename Row>
    void LoadGeneric(D2TableMgr::Table<K, Row>& table);

    template <typename V>
    static std::optional<V> ParseValue(std::string_view value) {
        return RefBase::ParseValue<V>(value);
    }

private:
    template <typename K, typename Row>
    static void RequestTable(D2TableMgr::Table<K, Row>& table);
    // Table names are plain words, so a table can never be read from outside "refdata/".
    static bool IsTableName(std::string_view name);
};

template <typename T>
bool BaseRefDataMgr<T>::IsTableName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

// A finished load always counts down, even for an empty, missing or broken table, so that
// start-up never waits for ever.
template <typename T>
template <typename K, typename Row>
void BaseRefDataMgr<T>::RequestTable(D2TableMgr::Table<K, Row>& table) {
    std::string name = D2TableMgr::TableName<Row>();
    if (!IsTableName(name)) {
        engine::Log::Error("LoadTable:<" + name + "> refused: not a table name");
        return;
    }
    ++pendings;
    LocalAssetMgr::Instance().Load_RefData(name, [&table, name](const std::optional<std::string>& text) {
        if (D2TableMgr::LoadByTable(table, D2TableMgr::LoadTable(name, text, 2, 3))) --pendings;
    });
}

template <typename T>
template <typename K, typename Row>
Routine BaseRefDataMgr<T>::Co_LoadGeneric(D2TableMgr::Table<K, Row>& table) {
    RequestTable(table);
    while (pendings > 0) co_await WaitFrame{};
}

template <typename T>
template <typename K, typename Row>
void BaseRefDataMgr<T>::LoadGeneric(D2TableMgr::Table<K, Row>& table) {
    engine::Log::Info(CellText::Format("LoadTable:<{0}> start ...", {D2TableMgr::TableName<Row>()}));
    RequestTable(table);
}
