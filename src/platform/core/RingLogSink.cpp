/*
 * Holds at most capacity_ lines, dropping the oldest to make room; the queries see only what is
 * still held.
 */
#include "platform/core/RingLogSink.h"

#include <algorithm>

namespace engine {

void RingLogSink::Write(LogLevel level, std::string_view line) {
    // Without this, capacity 0 would reach pop_front on an empty deque.
    if (capacity_ == 0) return;
    if (lines_.size() == capacity_) lines_.pop_front();
    lines_.push_back({level, std::string(line)});
}

std::vector<LogLine> RingLogSink::Last(std::size_t count) const {
    // Asking for 10 of 3 lines returns all 3 instead of reaching before begin().
    count = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(count), lines_.end()};
}

bool RingLogSink::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

std::size_t RingLogSink::CountAtLevel(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
