#pragma once

#include <string_view>
#include <vector>

#include "platform/core/LogSink.h"

namespace engine {

// The game's one log. Lines fan out to every attached sink; with none attached they are dropped.
class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

private:
    static std::vector<LogSink*>& Sinks();
};

}  // namespace engine
