/*
 * Packs one argument of a bus post into a small tagged union. From picks the kind from the
 * argument's static type at compile time, and the kind decides which union member is filled.
 * MsgArgs later compares kind and tag with the requested type before it calls an accessor. Text
 * and objects are held by address, so the sender's arguments must outlive the value.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/core/MsgTypeTag.h"

// A declaration is enough for the check in From; including MsgArgs.h here would be circular.
class MsgArgs;

enum class MsgKind : std::uint8_t { Bool, Int, Long, Float, Double, String, Enum, Pointer, Object };

// One value of a bus payload. Numbers and enumerations are copied; strings, vectors and other
// objects are referenced, which is safe because a payload lives only while its post runs.
class MsgValue {
public:
    template <typename A>
    static MsgValue From(const A& value);

    MsgKind Kind() const { return kind_; }
    // The enumeration, pointee or object type; null for a null pointer and for plain values.
    const MsgTypeTag* Tag() const { return tag_; }
    bool IsConstPointer() const { return constPointer_; }

    // The accessors check nothing: each is valid just for the kinds that fill its member, so test
    // Kind() first.
    bool AsBool() const { return b_; }
    int AsInt() const { return i_; }
    std::int64_t AsLong() const { return l_; }
    float AsFloat() const { return f_; }
    double AsDouble() const { return d_; }
    std::string_view AsString() const { return {s_.data, s_.size}; }
    const void* AsPointer() const { return p_; }

private:
    MsgValue(MsgKind kind, const MsgTypeTag* tag) : kind_(kind), tag_(tag) {}

    // Plain char matches here too, but From tests arithmetic types first and rejects it at compile
    // time. Keep that order.
    template <typename A>
    static constexpr bool kIsText = std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view> ||
                                    std::is_same_v<std::remove_cv_t<std::remove_extent_t<A>>, char> ||
                                    std::is_same_v<std::remove_cv_t<std::remove_pointer_t<A>>, char>;

    MsgKind kind_;
    bool constPointer_ = false;
    const MsgTypeTag* tag_;
    union {
        bool b_;
        int i_;
        std::int64_t l_;
        float f_;
        double d_;
        const void* p_;
        struct {
            const char* data;
            std::size_t size;
        } s_;
    };
};

template <typename A>
MsgValue MsgValue::From(const A& value) {
    static_assert(!std::is_same_v<A, MsgArgs>, "forward a whole payload with Send::SendMsg(type, args)");
    if constexpr (std::is_same_v<A, bool>) {
        MsgValue v(MsgKind::Bool, nullptr);
        v.b_ = value;
        return v;
    } else if constexpr (std::is_same_v<A, int>) {
        MsgValue v(MsgKind::Int, nullptr);
        v.i_ = value;
        return v;
    } else if constexpr (std::is_same_v<A, long> || std::is_same_v<A, long long>) {
        // long and long long are distinct types even where both have 64 bits, so both are
        // accepted.
        MsgValue v(MsgKind::Long, nullptr);
        v.l_ = static_cast<std::int64_t>(value);
        return v;
    } else if constexpr (std::is_same_v<A, float>) {
        MsgValue v(MsgKind::Float, nullptr);
        v.f_ = value;
        return v;
    } else if constexpr (std::is_same_v<A, double>) {
        MsgValue v(MsgKind::Double, nullptr);
        v.d_ = value;
        return v;
    } else if constexpr (std::is_arithmetic_v<A>) {
        static_assert(!std::is_arithmetic_v<A>, "payload numbers are bool, int, int64_t, float or double");
    } else if constexpr (std::is_enum_v<A>) {
        MsgValue v(MsgKind::Enum, MsgTypeTagOf<A>());
        // Enumerations share l_ with Long, so they are read back through AsLong, not AsInt.
        v.l_ = static_cast<std::int64_t>(value);
        return v;
    } else if constexpr (kIsText<A>) {
        MsgValue v(MsgKind::String, nullptr);
        std::string_view text;
        if constexpr (std::is_pointer_v<A>) {
            // A null char pointer becomes empty text, since building a string_view from null is
            // undefined.
            if (value) text = value;
        } else {
            text = value;
        }
        v.s_ = {text.data(), text.size()};
        return v;
    } else if constexpr (std::is_null_pointer_v<A>) {
        MsgValue v(MsgKind::Pointer, nullptr);
        v.p_ = nullptr;
        return v;
    } else if constexpr (std::is_pointer_v<A>) {
        using Pointee = std::remove_pointer_t<A>;
        MsgValue v(MsgKind::Pointer, MsgTypeTagOf<Pointee>());
        // The tag ignores const, so this flag is what stops a const pointer from being read as a
        // mutable one. A null T* still gets its tag and, unlike a literal nullptr, reads only as
        // that pointee type.
        v.constPointer_ = std::is_const_v<Pointee>;
        v.p_ = value;
        return v;
    } else {
        MsgValue v(MsgKind::Object, MsgTypeTagOf<A>());
        // Keeps the address of the caller's object, with no copy.
        v.p_ = &value;
        return v;
    }
}
