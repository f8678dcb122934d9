#pragma once

#include "platform/core/LogSink.h"

namespace engine {

// Writes "[level] line" to standard error; lines below the minimum level are skipped.
class StderrLogSink : public LogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(LogLevel level, std::string_view line) override;

private:
    LogLevel minimum_;
};

}  // namespace engine
