#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"

namespace engine {

struct LogLine {
    LogLevel level;
    std::string text;
};

// Keeps the newest lines in memory for tests and the debug console.
class RingLogSink : public LogSink {
public:
    explicit RingLogSink(std::size_t capacity = 1000) : capacity_(capacity) {}
    void Write(LogLevel level, std::string_view line) override;

    // The newest `count` lines, oldest first.
    std::vector<LogLine> Last(std::size_t count) const;
    const std::deque<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text, LogLevel level) const;
    std::size_t CountAtLevel(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::size_t capacity_;
    std::deque<LogLine> lines_;
};

}  // namespace engine
