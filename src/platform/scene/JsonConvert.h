#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace engine {

// Content files write vectors as arrays ([x, y], [x, y, z]) and colours as [r, g, b(, a)] in
// 0..1 or "#RRGGBB(AA)". A malformed value throws std::invalid_argument (or a json error).
void from_json(const nlohmann::json& j, Vec2& v);
void from_json(const nlohmann::json& j, Vec3& v);
void from_json(const nlohmann::json& j, Color& c);

// An enumeration written as its member name or its number; `names` lists the members from 0.
int EnumIndex(const nlohmann::json& j, std::initializer_list<std::string_view> names);

// Sets `out` from j[key] when the key is present.
template <typename T, typename Json>
void ReadField(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end()) out = it->template get<T>();
}

template <typename E, typename Json>
void ReadEnumField(const Json& j, const char* key, E& out, std::initializer_list<std::string_view> names) {
    auto it = j.find(key);
    if (it != j.end()) out = static_cast<E>(EnumIndex(*it, names));
}

}  // namespace engine
