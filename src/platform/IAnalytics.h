#pragma once

#include <string_view>

namespace engine {

// Outgoing analytics: design events ("FactoryUnlock:0001"), advert events and app events.
// The kind names the stream ("design", "ad", "app").
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Record(std::string_view kind, std::string_view name) = 0;
};

}  // namespace engine
