#include "platform/headless/RecordingAnalytics.h"

namespace engine {

RecordingAnalytics::RecordingAnalytics()
    : arena_(new std::byte[kArena]), upstream_(arena_.get(), kArena), pool_(&upstream_), events_(&pool_) {}

void RecordingAnalytics::Record(std::string_view kind, std::string_view name) {
    if (events_.size() == kCapacity) events_.pop_front();
    events_.push_back({std::pmr::string(kind, &pool_), std::pmr::string(name, &pool_)});
}

std::vector<AnalyticsRecord> RecordingAnalytics::Last(std::size_t count) const {
    std::vector<AnalyticsRecord> out;
    for (std::size_t i = events_.size() > count ? events_.size() - count : 0; i < events_.size(); ++i)
        out.push_back({0, std::string(events_[i].kind), std::string(events_[i].name)});
    return out;
}

std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::vector<AnalyticsEvent> out;
    out.reserve(events_.size());
    for (const Kept& e : events_) out.push_back({std::string(e.kind), std::string(e.name)});
    return out;
}

}  // namespace engine
