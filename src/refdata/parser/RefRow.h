#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "frame/core/TypeName.h"
#include "platform/core/Log.h"
#include "refdata/parser/OrderedMap.h"
#include "refdata/parser/RefBase.h"

// What every row class shares: its static map of rows in file order and the keyed lookup.
// `Row` is the row class itself (RefFloor derives from RefRow<RefFloor>).
template <typename Row, typename Key = int>
class RefRow : public RefBase {
public:
    using KeyType = Key;
    using CacheMap = OrderedMap<Key, std::unique_ptr<Row>>;

    // Rows by key, in the order their keys first appeared in the table.
    static inline CacheMap cacheMap;

    // The row of `key`, or null with an error line when the table has none.
    static const Row* GetRef(const Key& key) {
        if (const std::unique_ptr<Row>* row = cacheMap.Find(key)) return row->get();
        engine::Log::Error("error " + TypeNameOf<Row>() + " key:" + KeyText(key));
        return nullptr;
    }

    std::string TypeName() const override { return TypeNameOf<Row>(); }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<Key>) {
            return EnumKey(key);
        } else {
            return std::to_string(key);
        }
    }
};
