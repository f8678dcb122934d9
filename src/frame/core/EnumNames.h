#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/core/TypeName.h"
#include "platform/core/Log.h"

// Member names of an enumeration, for store keys, table cells and log lines.
//
//   enum class MissionType : int { Null = 0, UnlockFactory = 1, ... };
//   BS_ENUM_NAMES(MissionType, Null, UnlockFactory, ...);   // at global scope, after the enum
//
//   EnumName(MissionType::Earn)            -> "Earn"  (empty for a value without a member)
//   EnumKey(MissionType::Earn)             -> "Earn"  (the decimal value for one without a member)
//   TryParseEnum<MissionType>("Earn")      -> MissionType::Earn; also accepts a decimal value
//   ParseEnum<MissionType>("bad")          -> logs an error, returns the first listed member
template <typename E>
struct EnumNameTable;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNameTable<E>::values;
    EnumNameTable<E>::names;
};

namespace enum_names_detail {

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits the stringified member list "A, B, C" into its names.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view joined) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        auto comma = joined.find(',');
        out[i] = Trim(joined.substr(0, comma));
        joined = comma == std::string_view::npos ? std::string_view{} : joined.substr(comma + 1);
    }
    return out;
}

// Whether V is a member of its enumeration: GCC and Clang spell a value that is none as a
// cast ("V = (BoostType)9"), a member by its name ("V = BoostType::Boost_x2").
template <auto V>
constexpr bool IsMember() {
    std::string_view signature = __PRETTY_FUNCTION__;
    auto at = signature.rfind("V = ");
    return at != std::string_view::npos && at + 4 < signature.size() && signature[at + 4] != '(';
}

// Values probed around the named ones: a member added without a name most likely sits there.
inline constexpr int kProbeBelow = 64;
inline constexpr int kProbeAbove = 256;

template <typename E>
constexpr int Lowest() {
    int lowest = static_cast<int>(EnumNameTable<E>::values.front());
    for (E v : EnumNameTable<E>::values) lowest = std::min(lowest, static_cast<int>(v));
    return lowest - kProbeBelow;
}

template <typename E>
constexpr int Highest() {
    int highest = static_cast<int>(EnumNameTable<E>::values.front());
    for (E v : EnumNameTable<E>::values) highest = std::max(highest, static_cast<int>(v));
    return highest + kProbeAbove;
}

template <typename E, int Lo, int... I>
constexpr bool AllMembersNamed(std::integer_sequence<int, I...>) {
    constexpr bool isMember[] = {IsMember<static_cast<E>(Lo + I)>()...};
    for (int i = 0; i < static_cast<int>(sizeof...(I)); ++i) {
        if (!isMember[i]) continue;
        auto value = static_cast<E>(Lo + i);
        if (std::find(EnumNameTable<E>::values.begin(), EnumNameTable<E>::values.end(), value) ==
            EnumNameTable<E>::values.end())
            return false;
    }
    return true;
}

template <typename E>
constexpr bool EveryMemberNamed() {
    constexpr int lo = Lowest<E>();
    constexpr int hi = Highest<E>();
    return AllMembersNamed<E, lo>(std::make_integer_sequence<int, hi - lo + 1>{});
}

}  // namespace enum_names_detail

#define BS_ENUM_NAMES(E, ...)                                                             \
    template <>                                                                           \
    struct EnumNameTable<E> {                                                             \
        static constexpr auto values = [] {                                               \
            using enum E;                                                                 \
            return std::array{__VA_ARGS__};                                               \
        }();                                                                              \
        static constexpr auto names =                                                     \
            enum_names_detail::SplitNames<values.size()>(std::string_view(#__VA_ARGS__)); \
    }

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto& table = EnumNameTable<E>::values;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == value) return EnumNameTable<E>::names[i];
    }
    return {};
}

// An enumeration whose members may stand in store keys: every member has a name, checked when
// the program is built, so a member added without one fails the build instead of writing its
// number into players' saves.
template <typename E>
concept KeyEnum = NamedEnum<E> && enum_names_detail::EveryMemberNamed<E>();

// The text form of a value as a store key: its member name, or its decimal value.
template <NamedEnum E>
std::string EnumKey(E value) {
    auto name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
constexpr std::optional<E> TryParseEnum(std::string_view text) {
    text = enum_names_detail::Trim(text);
    const auto& names = EnumNameTable<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return EnumNameTable<E>::values[i];
    }
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) return static_cast<E>(number);
    return std::nullopt;
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
    if (auto value = TryParseEnum<E>(text)) return *value;
    engine::Log::Error("error ParseEnum " + TypeNameOf<E>() + ": \"" + std::string(text) + "\"");
    return EnumNameTable<E>::values.front();
}
