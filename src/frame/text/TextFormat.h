#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/text/FormatArg.h"

// .NET composite formatting: "{0}", "{1:#0.0}", "{0,5}", "{{" and "}}" for braces.
class TextFormat {
public:
    // A malformed format or a missing argument logs an error and gives `format` unchanged.
    static std::string Composite(std::string_view format, std::span<const FormatArg> args);
};
