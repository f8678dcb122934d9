/*
 * Keeps the newest kCapacity events in a ring, with their text in one block allocated up front.
 * Record fills slots in order, then overwrites the oldest; At turns an age, 0 being the oldest,
 * back into a slot for the readers.
 */
#include "platform/headless/RecordingAnalytics.h"

#include <algorithm>

namespace engine {

RecordingAnalytics::RecordingAnalytics() : text_(new char[kCapacity * kSlotText]) {
    slots_.reserve(kCapacity);
}

void RecordingAnalytics::Record(std::string_view kind, std::string_view name) {
    std::size_t index = slots_.size();
    if (index < kCapacity) {
        slots_.emplace_back();
    } else {
        index = oldest_;
        oldest_ = (oldest_ + 1) % kCapacity;
    }
    Slot& slot = slots_[index];
    slot.kindSize = kind.size();
    slot.nameSize = name.size();
    // Kind and name lie back to back without a terminator, so their sizes alone mark the split; a
    // pair too long for the slot goes to its own string.
    slot.spilled = kind.size() + name.size() > kSlotText;
    if (slot.spilled) {
        slot.spill.assign(kind).append(name);
        return;
    }
    char* text = text_.get() + index * kSlotText;
    std::copy(kind.begin(), kind.end(), text);
    std::copy(name.begin(), name.end(), text + kind.size());
}

AnalyticsEvent RecordingAnalytics::At(std::size_t i) const {
    std::size_t index = slots_.size() < kCapacity ? i : (oldest_ + i) % kCapacity;
    const Slot& slot = slots_[index];
    const char* text = slot.spilled ? slot.spill.data() : text_.get() + index * kSlotText;
    return {std::string(text, slot.kindSize), std::string(text + slot.kindSize, slot.nameSize)};
}

std::vector<AnalyticsRecord> RecordingAnalytics::Last(std::size_t count) const {
    std::vector<AnalyticsRecord> out;
    // The comparison keeps the unsigned subtraction from wrapping: of 5 events, a count of 2
    // starts at 3, a count of 9 at 0.
    for (std::size_t i = slots_.size() > count ? slots_.size() - count : 0; i < slots_.size(); ++i) {
        AnalyticsEvent e = At(i);
        out.push_back({0, std::move(e.kind), std::move(e.name)});
    }
    return out;
}

std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::vector<AnalyticsEvent> out;
    out.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) out.push_back(At(i));
    return out;
}

void RecordingAnalytics::Clear() {
    slots_.clear();
    // A refilled ring has its oldest event in slot 0 again.
    oldest_ = 0;
}

}  // namespace engine
