#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"

namespace engine {

struct AnalyticsEvent {
    std::string kind;
    std::string name;
};

// Keeps the newest events in memory for tests and the console; a long headless run keeps
// only the last kCapacity. Their texts go into slots set aside up front and reused once the
// oldest drop out, so recording an event during play allocates nothing.
class RecordingAnalytics : public IAnalytics {
public:
    static constexpr std::size_t kCapacity = 10000;

    RecordingAnalytics();

    void Record(std::string_view kind, std::string_view name) override;
    std::vector<AnalyticsRecord> Last(std::size_t count) const override;
    std::vector<AnalyticsEvent> Events() const;
    void Clear();

private:
    static constexpr std::size_t kSlotText = 96;  // kind and name together; longer ones spill
    struct Slot {
        std::size_t kindSize = 0;
        std::size_t nameSize = 0;
        bool spilled = false;
        std::string spill;
    };
    // The i-th kept event, oldest first.
    AnalyticsEvent At(std::size_t i) const;

    std::unique_ptr<char[]> text_;  // kSlotText bytes for each slot
    std::vector<Slot> slots_;       // grows to kCapacity, then the oldest is written over
    std::size_t oldest_ = 0;
};

}  // namespace engine
