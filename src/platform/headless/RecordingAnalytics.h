#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"

namespace engine {

struct AnalyticsEvent {
    std::string kind;
    std::string name;
};

// Keeps the newest events in memory for tests and the console; a long headless run keeps
// only the last kCapacity. The events live in memory set aside up front and reused as old
// ones drop out, so recording one during play allocates nothing.
class RecordingAnalytics : public IAnalytics {
public:
    static constexpr std::size_t kCapacity = 10000;

    RecordingAnalytics();

    void Record(std::string_view kind, std::string_view name) override;
    std::vector<AnalyticsRecord> Last(std::size_t count) const override;
    std::vector<AnalyticsEvent> Events() const;
    void Clear() { events_.clear(); }

private:
    struct Kept {
        std::pmr::string kind;
        std::pmr::string name;
    };
    static constexpr std::size_t kArena = 4 << 20;  // about 400 bytes an event, untouched until used

    std::unique_ptr<std::byte[]> arena_;
    std::pmr::monotonic_buffer_resource upstream_;
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::deque<Kept> events_;
};

}  // namespace engine
