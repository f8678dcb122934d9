#include "economy/DesignEvent.h"

#include <string>

#include "platform/IAnalytics.h"
#include "platform/Services.h"

void DesignEvent::Record(std::string_view name) {
    if (engine::IAnalytics* analytics = engine::Services::Get().analytics) analytics->Record("design", name);
}

void DesignEvent::Production(int worldID, int floorID) {
    Record("production:" + std::to_string(worldID) + ":" + std::to_string(floorID));
}
