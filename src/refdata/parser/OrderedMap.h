#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that walks its entries in the order their keys first arrived. Replacing a value keeps
// the key's place, so code that walks a table sees the rows as the designers wrote them.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Adds the key at the end, or replaces its value in place. True when the key is new.
    bool InsertOrAssign(const K& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
        return added;
    }

    // Adds the key only when it is absent. True when added.
    bool TryAdd(const K& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        return added;
    }

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const Entry& At(std::size_t position) const { return entries_[position]; }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};
