#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/core/MsgValue.h"
#include "frame/core/SendType.h"

// The payload of one bus post: a short span of typed values that lives on the sender's stack for
// the duration of the post. Handlers must not keep it, nor the strings or vectors it refers to.
//
// Reading: Get<T>(i) returns the value at position i when it was posted with exactly type T;
// otherwise (missing position, other type) it logs one error line naming the message and returns
// T{} (nullptr for pointers). Numbers keep their exact type: an int is not read as double.
//   Get<bool|int|int64_t|float|double>(i)
//   Get<std::string_view>(i), Get<std::string>(i)      posted as std::string, string_view or char text
//   Get<E>(i) / GetEnum<E>(i)                            an enumeration value
//   Get<T*>(i), Get<const T*>(i)                          a pointer to a model object; a const pointer
//                                                         reads only as const T*; nullptr reads as any
//   Get<T>(i) for any other class type                  a copy of the object posted (e.g. engine::Vec3)
//   GetVector<T>(i)                                      view of a posted std::vector<T>
// Enumerations and int: an enumeration value reads as int (its numeric value), and an int reads as
// any enumeration; one enumeration type never reads as another.
class MsgArgs {
public:
    MsgArgs() = default;
    MsgArgs(SendType id, std::span<const MsgValue> values) : id_(id), values_(values) {}

    SendType Id() const { return id_; }
    std::size_t Count() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    const MsgValue* At(std::size_t index) const { return index < values_.size() ? &values_[index] : nullptr; }

    // Whether Get<T>(index) would succeed; never logs.
    template <typename T>
    bool Is(std::size_t index) const;

    template <typename T>
    T Get(std::size_t index) const;

    template <typename E>
    E GetEnum(std::size_t index) const {
        static_assert(std::is_enum_v<E>);
        return Get<E>(index);
    }

    template <typename T>
    std::span<const T> GetVector(std::size_t index) const {
        const auto* vector = ObjectAt<std::vector<T>>(index);
        return vector ? std::span<const T>(*vector) : std::span<const T>();
    }

private:
    template <typename T>
    static bool Matches(const MsgValue& value);
    template <typename T>
    static T Read(const MsgValue& value);
    template <typename T>
    const T* ObjectAt(std::size_t index) const;

    template <typename T>
    static std::string_view Wanted();
    void LogMismatch(std::size_t index, std::string_view wanted) const;

    SendType id_{};
    std::span<const MsgValue> values_;
};

template <typename T>
bool MsgArgs::Matches(const MsgValue& value) {
    using K = MsgKind;
    if constexpr (std::is_same_v<T, bool>) {
        return value.Kind() == K::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        return value.Kind() == K::Int || value.Kind() == K::Enum;
    } else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) {
        return value.Kind() == K::Long;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.Kind() == K::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return value.Kind() == K::Double;
    } else if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>) {
        return value.Kind() == K::String;
    } else if constexpr (std::is_enum_v<T>) {
        return value.Kind() == K::Int || (value.Kind() == K::Enum && value.Tag() == MsgTypeTagOf<T>());
    } else if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_pointer_t<T>;
        if (value.Kind() != K::Pointer) return false;
        if (value.Tag() == nullptr) return true;
        return value.Tag() == MsgTypeTagOf<Pointee>() &&
               (std::is_const_v<Pointee> || !value.IsConstPointer());
    } else {
        static_assert(std::is_class_v<T>, "read numbers as bool, int, int64_t, float or double");
        return value.Kind() == K::Object && value.Tag() == MsgTypeTagOf<T>();
    }
}

template <typename T>
T MsgArgs::Read(const MsgValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return value.Kind() == MsgKind::Enum ? static_cast<int>(value.AsLong()) : value.AsInt();
    } else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) {
        return static_cast<T>(value.AsLong());
    } else if constexpr (std::is_same_v<T, float>) {
        return value.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return value.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>) {
        return T(value.AsString());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(value.Kind() == MsgKind::Int ? value.AsInt() : value.AsLong());
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(const_cast<void*>(value.AsPointer()));
    } else {
        return *static_cast<const T*>(value.AsPointer());
    }
}

template <typename T>
bool MsgArgs::Is(std::size_t index) const {
    const MsgValue* value = At(index);
    return value && Matches<T>(*value);
}

template <typename T>
T MsgArgs::Get(std::size_t index) const {
    static_assert(!std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>,
                  "read text as std::string_view");
    const MsgValue* value = At(index);
    if (value && Matches<T>(*value)) return Read<T>(*value);
    LogMismatch(index, Wanted<T>());
    return T{};
}

// Reads a posted object by address, without copying it.
template <typename T>
const T* MsgArgs::ObjectAt(std::size_t index) const {
    const MsgValue* value = At(index);
    if (value && Matches<T>(*value)) return static_cast<const T*>(value->AsPointer());
    LogMismatch(index, Wanted<T>());
    return nullptr;
}

template <typename T>
std::string_view MsgArgs::Wanted() {
    if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) return "int64_t";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return MsgTypeTagOf<T>()->name;
}
