/*
 * Turns JSON values from content files into vectors, colours and enumeration indices. Arrays pass
 * one shape check and hex strings one pattern check before anything is converted, so a malformed
 * value throws while the target still holds its old contents. The from_json overloads are found by
 * the JSON library through argument-dependent lookup, which is how ReadField's get<T>() reaches
 * them.
 */
#include "platform/scene/JsonConvert.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

const nlohmann::json& NumberArray(const nlohmann::json& j, std::size_t minSize, std::size_t maxSize) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
        throw std::invalid_argument("expected an array of " + std::to_string(minSize) + " to " +
                                    std::to_string(maxSize) + " numbers, got " + j.dump());
    for (const auto& e : j)
        if (!e.is_number()) throw std::invalid_argument("expected numbers, got " + j.dump());
    return j;
}

// Relies on FromHex having checked the digits, so std::stoi has two hex digits to read: "80" gives
// 128 / 255, about 0.502.
float HexByte(const std::string& s, std::size_t at) {
    return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
}

Color FromHex(const std::string& s) {
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) throw std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + s);
    return {HexByte(s, 1), HexByte(s, 3), HexByte(s, 5), s.size() == 9 ? HexByte(s, 7) : 1.0f};
}

}  // namespace

void from_json(const nlohmann::json& j, Vec2& v) {
    NumberArray(j, 2, 2);
    v = {j[0].get<float>(), j[1].get<float>()};
}

void from_json(const nlohmann::json& j, Vec3& v) {
    NumberArray(j, 2, 3);
    // A two-element array is accepted with z = 0, so [3, 4] becomes (3, 4, 0).
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        c = FromHex(j.get<std::string>());
        return;
    }
    NumberArray(j, 3, 4);
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

int EnumIndex(const nlohmann::json& j, std::initializer_list<std::string_view> names) {
    int count = static_cast<int>(names.size());
    if (j.is_number_integer()) {
        int value = j.get<int>();
        // With three names only 0 to 2 pass; other integers fall through to the throw, as does
        // 1.0, which the library stores as a float.
        if (value >= 0 && value < count) return value;
    } else if (j.is_string()) {
        int index = 0;
        for (std::string_view name : names) {
            if (name == j.get_ref<const std::string&>()) return index;
            ++index;
        }
    }
    throw std::invalid_argument("unknown enumeration value " + j.dump());
}

}  // namespace engine
