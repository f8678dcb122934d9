#pragma once

#include <string>
#include <string_view>

// The bare class name of T ("SpinMgr"), as the scene and window lookups use it.
template <typename T>
std::string TypeNameOf() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ") + 4;
    auto end = f.find_first_of(";]", start);
    std::string_view name = f.substr(start, end - start);
    auto colon = name.rfind("::");
    if (colon != std::string_view::npos) name = name.substr(colon + 2);
    return std::string(name);
}
