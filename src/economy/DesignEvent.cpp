/*
 * Passes named events to analytics while the player's setting allows it; Production goes through
 * the same check, and world 100, floor 3 becomes "production:100:3".
 */
#include "economy/DesignEvent.h"

#include <string>

#include "frame/save/SettingsMgr.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/core/Services.h"

void DesignEvent::Record(std::string_view name) {
    if (!SettingsMgr::Instance().AnalyticsOn()) return;  // the player said no
    if (engine::IAnalytics* analytics = engine::Services::Get().analytics) analytics->Record("design", name);
}

void DesignEvent::Production(int worldID, int floorID) {
    Record("production:" + std::to_string(worldID) + ":" + std::to_string(floorID));
}
