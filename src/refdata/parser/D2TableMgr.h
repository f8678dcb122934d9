#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/core/TypeName.h"
#include "platform/core/Log.h"
#include "refdata/parser/CellText.h"
#include "refdata/parser/EnumCell.h"
#include "refdata/parser/OrderedMap.h"
#include "refdata/parser/TableInfo.h"

// Turns a design table's text into rows of cell texts, and rows of cell texts into row
// objects. Tables are tab-separated: line 1 is free text, the field line names the columns,
// every later line is one row keyed by its first cell.
class D2TableMgr {
public:
    template <typename K, typename Row>
    using Table = OrderedMap<K, std::unique_ptr<Row>>;

    // The rows of a table resource; a missing resource has none.
    static TableInfo LoadTable(std::string_view tableName, const std::optional<std::string>& tableText,
                               int fieldLine = 2, int contentLine = 3) {
        return tableText ? LoadTableByText(tableName, *tableText, fieldLine, contentLine) : TableInfo();
    }
    static TableInfo LoadTableByText(std::string_view tableName, std::string_view tableText,
                                     int fieldLine = 2, int contentLine = 3);

    // The resource name of a row class: "RefCEOSkill" gives "ceoskill".
    template <typename Row>
    static std::string TableName();

    // Builds one row object per parsed row, numbering them from 3. A row whose key cannot be
    // read ends the table there, keeping what came before; the game goes on either way.
    template <typename K, typename Row>
    static bool LoadByTable(Table<K, Row>& table, const TableInfo& tableInfo);

    // Builds and stores one row; a later row with the same key replaces the earlier one in
    // its place. Gives the reason when the row's key cannot be read.
    template <typename K, typename Row>
    static std::optional<std::string> LoadGenericLineBySelf(Table<K, Row>& table, const RowMap& value,
                                                            int line);

private:
    struct Parse;

    template <typename K>
    static std::optional<K> KeyOf(const std::string* keyText, std::string_view keyName, std::string& failure);
};

template <typename Row>
std::string D2TableMgr::TableName() {
    std::string name = TypeNameOf<Row>();
    name.erase(0, std::min<std::size_t>(3, name.size()));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

template <typename K>
std::optional<K> D2TableMgr::KeyOf(const std::string* keyText, std::string_view keyName,
                                   std::string& failure) {
    if constexpr (std::is_same_v<K, int>) {
        return keyText ? CellText::ParseInt(*keyText).value_or(0) : 0;
    } else if constexpr (std::is_same_v<K, std::string> || std::is_enum_v<K>) {
        if (!keyText) {
            failure = "key column \"" + std::string(keyName) + "\" is missing";
            return std::nullopt;
        }
        if constexpr (std::is_same_v<K, std::string>) {
            return *keyText;
        } else {
            std::optional<K> key = ParseEnumCell<K>(*keyText);
            if (!key) failure = "key \"" + *keyText + "\" is no " + TypeNameOf<K>();
            return key;
        }
    } else {
        return K{};
    }
}

template <typename K, typename Row>
std::optional<std::string> D2TableMgr::LoadGenericLineBySelf(Table<K, Row>& table, const RowMap& value,
                                                             int line) {
    auto item = std::make_unique<Row>();
    std::string keyName = item->GetFirstKeyName();
    auto cell = value.find(keyName);
    std::string failure;
    std::optional<K> key = KeyOf<K>(cell == value.end() ? nullptr : &cell->second, keyName, failure);
    if (!key) return failure;
    item->LoadByLine(value, line);
    item->ClearData();
    table.InsertOrAssign(*key, std::move(item));
    return std::nullopt;
}

template <typename K, typename Row>
bool D2TableMgr::LoadByTable(Table<K, Row>& table, const TableInfo& tableInfo) {
    int line = 3;
    for (const auto& [textKey, row] : tableInfo) {
        if (std::optional<std::string> failure = LoadGenericLineBySelf(table, row, line)) {
            engine::Log::Error("LoadTable:<" + TableName<Row>() + "> stopped at line " +
                               std::to_string(line) + ": " + *failure);
            break;
        }
        ++line;
    }
    engine::Log::Info(CellText::Format("LoadTable:<{0}> end !!! cnt:{1}",
                                       {TableName<Row>(), std::to_string(table.size())}));
    return true;
}
