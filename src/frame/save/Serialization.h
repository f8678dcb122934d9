#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

// JSON wrappers for stored collections.
//   Serialization<T>          {"target":[...]}                    a list
//   Serialization<K, V>       {"keys":[...],"values":[...]}       a map, pairs in key order
// A map read back keeps the first min(keys, values) pairs; a repeated key logs an error and
// keeps its first value.
template <typename T, typename V = void>
struct Serialization {
    std::vector<T> keys;
    std::vector<V> values;
    std::map<T, V> target;

    Serialization() = default;
    explicit Serialization(std::map<T, V> map) : target(std::move(map)) {}
    const std::map<T, V>& ToDictionary() const { return target; }
};

template <typename T>
struct Serialization<T, void> {
    std::vector<T> target;

    std::vector<T> ToList() const { return target; }
};

template <typename T>
void to_json(nlohmann::json& j, const Serialization<T>& s) {
    j = nlohmann::json{{"target", s.target}};
}

template <typename T>
void from_json(const nlohmann::json& j, Serialization<T>& s) {
    j.at("target").get_to(s.target);
}

template <typename K, typename V>
void to_json(nlohmann::json& j, const Serialization<K, V>& s) {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [key, value] : s.target) {
        keys.push_back(key);
        values.push_back(value);
    }
    j = nlohmann::json{{"keys", std::move(keys)}, {"values", std::move(values)}};
}

template <typename K, typename V>
void from_json(const nlohmann::json& j, Serialization<K, V>& s) {
    j.at("keys").get_to(s.keys);
    j.at("values").get_to(s.values);
    s.target.clear();
    std::size_t count = std::min(s.keys.size(), s.values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!s.target.emplace(s.keys[i], s.values[i]).second) {
            engine::Log::Error("error Serialization: repeated key at " + std::to_string(i));
        }
    }
}
