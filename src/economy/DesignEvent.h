#pragma once

#include <string_view>

// Design events for the analytics service ("FactoryUnlock:0001", "MergeID:0001:001").
// Without an analytics backend the event is dropped.
class DesignEvent {
public:
    static void Record(std::string_view name);
    // "production:{world}:{floor}", the production progress event of a floor upgrade.
    static void Production(int worldID, int floorID);
};
