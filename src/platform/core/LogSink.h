#pragma once

#include <string_view>

#include "platform/core/LogLevel.h"

namespace engine {

// Where log lines go: the terminal, an in-memory ring, a file.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace engine
