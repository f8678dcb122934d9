#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"

namespace engine {

struct AnalyticsEvent {
    std::string kind;
    std::string name;
};

// Keeps the newest events in memory for tests and the console; a long headless run keeps
// only the last kCapacity.
class RecordingAnalytics : public IAnalytics {
public:
    static constexpr std::size_t kCapacity = 10000;

    void Record(std::string_view kind, std::string_view name) override {
        if (events_.size() == kCapacity) events_.pop_front();
        events_.push_back({std::string(kind), std::string(name)});
    }
    std::vector<AnalyticsRecord> Last(std::size_t count) const override {
        std::vector<AnalyticsRecord> out;
        for (std::size_t i = events_.size() > count ? events_.size() - count : 0; i < events_.size(); ++i)
            out.push_back({0, events_[i].kind, events_[i].name});
        return out;
    }
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::deque<AnalyticsEvent> events_;
};

}  // namespace engine
