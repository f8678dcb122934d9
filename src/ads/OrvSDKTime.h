#pragma once

#include <chrono>
#include <string>

#include "platform/scene/Component.h"

// Play-time milestones for analytics: a "minutes_thousand" event for each minute of play up to
// 300, and a "minutes" event for the first 50 while the player is still on the first UTC day.
// Counts all game time with the app in front.
class OrvSDKTime : public engine::ComponentOf<OrvSDKTime> {
public:
    static constexpr int MINUTES = 60;
    static constexpr int TIME_LIMIT = 300;
    static constexpr const char* MINUTES_EVENT = "minutes";
    static constexpr const char* THOUSAND_MINUTES_EVENT = "minutes_thousand";

    OrvSDKTime() = default;
    OrvSDKTime(const OrvSDKTime&) : engine::ComponentOf<OrvSDKTime>() {}
    OrvSDKTime& operator=(const OrvSDKTime&) = delete;

    std::string TypeName() const override { return "OrvSDKTime"; }
    void Awake() override;
    void OnDestroy() override;
    void Update(float deltaTime);

    int CountMinutes() const { return m_countMinutes; }
    void SetCountMinutes(int value);
    std::chrono::sys_days FirstTime() const { return m_firstTime; }
    void SetFirstTime(std::chrono::sys_days value);
    int CountDayKey() const { return m_countDayKey; }
    void SetCountDayKey(int value);

    void LogMinutesEvent();
    // Whole days from the first start to today (UTC).
    int CheckDay() const;

    // Date texts as stored: "YYYY-MM-DD"; anything else reads as none.
    static std::string DateText(std::chrono::sys_days day);
    static bool ParseDate(const std::string& text, std::chrono::sys_days& day);

    float countTime = 0;

private:
    static std::chrono::sys_days Today();

    int m_countMinutes = -1;
    std::chrono::sys_days m_firstTime{};
    int m_countDayKey = 0;
    int loopId_ = 0;
};
