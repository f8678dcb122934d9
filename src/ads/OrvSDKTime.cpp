/*
 * Counts minutes played and days since the first start, stores both and reports the minutes to
 * analytics. Awake restores the stored state or begins a new one, then registers Update with the
 * frame loop. The day number stays open while it is below 1; the first later day on which it is
 * checked fixes it for good.
 */
#include "ads/OrvSDKTime.h"

#include <cstdio>

#include "ads/SDKBundle.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "platform/core/Device.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IWallClock.h"
#include "platform/core/Services.h"

void OrvSDKTime::Awake() {
    engine::Services& services = engine::Services::Get();
    if (services.device) services.device->SetCulture("en-US");
    m_countDayKey = StoredValue::Count(SaveKey::kCountDay);
    // A count of -1 marks a first start: today becomes the first day, and minute 0 is stored and
    // reported.
    m_countMinutes = StoredValue::Int(SaveKey::kCountMinuteForAnalytics, -1, -1, INT_MAX);
    if (m_countMinutes < 0) {
        SetFirstTime(Today());
        SetCountMinutes(0);
        LogMinutesEvent();
    } else if (!ParseDate(LocalSave::GetString(SaveKey::kFirstTime), m_firstTime)) {
        // An unreadable first day falls back to today in memory only; the stored text stays as it
        // is.
        m_firstTime = Today();
    }
    if (m_countDayKey < 1) SetCountDayKey(CheckDay());
    if (services.loop)
        loopId_ = services.loop->Add(engine::FramePhase::Ads,
                                     [this] { Update(engine::Services::Get().clock->DeltaTime()); });
}

void OrvSDKTime::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    // The loop's callback captures this object, so it must be removed before the object goes; 0
    // means none was registered.
    if (services.loop && loopId_) services.loop->Remove(loopId_);
    loopId_ = 0;
}

void OrvSDKTime::Update(float deltaTime) {
    if (m_countMinutes >= TIME_LIMIT) return;
    countTime += deltaTime;
    if (countTime < MINUTES) return;
    // Time beyond the threshold is dropped, not carried into the next minute.
    countTime = 0;
    SetCountMinutes(StoredValue::Increment(m_countMinutes));
    LogMinutesEvent();
    // Checked after each counted minute, so a session running past UTC midnight still gets its day
    // number. The event just sent used the old one.
    if (m_countDayKey < 1) SetCountDayKey(CheckDay());
}

void OrvSDKTime::SetCountMinutes(int value) {
    m_countMinutes = value;
    LocalSave::SetInt(SaveKey::kCountMinuteForAnalytics, value);
}

void OrvSDKTime::SetFirstTime(std::chrono::sys_days value) {
    m_firstTime = value;
    LocalSave::SetString(SaveKey::kFirstTime, DateText(value));
}

void OrvSDKTime::SetCountDayKey(int value) {
    m_countDayKey = value;
    LocalSave::SetInt(SaveKey::kCountDay, value);
}

void OrvSDKTime::LogMinutesEvent() {
    SDKBundle::TrackCustomEvent(THOUSAND_MINUTES_EVENT, m_countMinutes);
    // The second event is limited to the first 50 minutes, and only until a day number is fixed.
    if (m_countDayKey <= 0 && m_countMinutes <= 50)
        SDKBundle::TrackCustomEvent(MINUTES_EVENT, m_countMinutes);
}

// First start on the 1st and today the 3rd give 2. A clock set back before the first day gives a
// negative number, which leaves the day open.
int OrvSDKTime::CheckDay() const { return static_cast<int>((Today() - m_firstTime).count()); }

std::chrono::sys_days OrvSDKTime::Today() {
    const engine::IWallClock* clock = engine::Services::Get().wallClock;
    // Without a wall clock the time is 0, so today is 1 January 1970.
    std::chrono::sys_seconds now{std::chrono::seconds(clock ? clock->NowSeconds() : 0)};
    return std::chrono::floor<std::chrono::days>(now);
}

std::string OrvSDKTime::DateText(std::chrono::sys_days day) {
    std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

bool OrvSDKTime::ParseDate(const std::string& text, std::chrono::sys_days& day) {
    int y = 0;
    unsigned m = 0, d = 0;
    int used = 0;
    // %n stores how many characters were read and does not add to the result of 3. Comparing it
    // with the length refuses trailing text: "2024-3-1x" reads 8 of 9 characters and fails.
    if (std::sscanf(text.c_str(), "%5d-%2u-%2u%n", &y, &m, &d, &used) != 3 ||
        used != static_cast<int>(text.size()))
        return false;
    std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    // Refuses days the calendar lacks, such as 31 February; `day` is written only on success.
    if (!ymd.ok()) return false;
    day = std::chrono::sys_days(ymd);
    return true;
}
