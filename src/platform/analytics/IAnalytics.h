#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One event as a local sink keeps it; time is wall-clock seconds (0 when the sink keeps none).
struct AnalyticsRecord {
    std::int64_t time = 0;
    std::string kind;
    std::string name;
};

// Outgoing analytics: design events ("FactoryUnlock:0001"), advert events and app events.
// The kind names the stream ("design", "ad", "app").
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Record(std::string_view kind, std::string_view name) = 0;
    // The newest `count` events kept on this device, oldest first; a remote-only service keeps none.
    virtual std::vector<AnalyticsRecord> Last(std::size_t count) const {
        (void)count;
        return {};
    }
};

}  // namespace engine
