#pragma once

#include <string_view>
#include <type_traits>

// A unique address per type, so payload values can be checked without RTTI; carries the type's
// name for error lines.
struct MsgTypeTag {
    std::string_view name;
};

namespace msg_type_tag_detail {

template <typename T>
constexpr std::string_view NameOf() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

template <typename T>
inline constexpr MsgTypeTag kTag{NameOf<T>()};

}  // namespace msg_type_tag_detail

template <typename T>
constexpr const MsgTypeTag* MsgTypeTagOf() {
    return &msg_type_tag_detail::kTag<std::remove_cv_t<T>>;
}
