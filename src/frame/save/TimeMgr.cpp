/*
 * Counts minutes of play and turns the wall clock into stamps and readable text. Each frame Update
 * adds the frame time to countTime while there is income; a full minute raises the stored count
 * and sends the play-time mission one step.
 */
#include "frame/save/SaveKey.h"
#include "frame/save/TimeMgr.h"

#include <cstdio>
#include <ctime>

#include "frame/save/LocalSave.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "platform/core/FrameClock.h"
#include "platform/core/IWallClock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace {

// MissionType::PlayTime; the bus reads an int as the mission's enumeration.
constexpr int kMissionPlayTime = 100;
constexpr float kSecondsPerMinute = 60;

// Floor division that also holds for times before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Without a wall clock the error is logged and the time reads as the start of 1970.
std::int64_t NowMillis() {
    const engine::IWallClock* wall = engine::Services::Get().wallClock;
    if (!wall) {
        engine::Log::Error("TimeMgr has no wall clock");
        return 0;
    }
    return wall->NowMillis();
}

}  // namespace

void TimeMgr::Init() { m_countMinute = StoredValue::Count(COUNT_MINUTE_KEY); }

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeMgr::Update() {
    // With no income countTime keeps its value, so a part minute goes on when income returns.
    if (Income() == 0) return;
    const engine::FrameClock* clock = engine::Services::Get().clock;
    if (!clock) return;
    countTime += clock->DeltaTime();
    if (countTime < kSecondsPerMinute) return;
    SetCountMinute(StoredValue::Increment(m_countMinute));
    countTime = 0;  // the part of the frame past the minute is dropped
    Send::SendMsg(SendType::MissionValueAdd, kMissionPlayTime, 1.0, 0);
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) const {
    std::int64_t millis = NowMillis();
    if (!bflag) return millis;
    std::int64_t seconds = FloorDiv(millis, 1000);
    std::int64_t rest = millis - seconds * 1000;
    // Halves go to the even second: 2500 ms stays 2, 3500 ms becomes 4. Before 1970 the floor
    // keeps rest positive, so -1500 ms gives seconds -2, rest 500, and stays -2.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return seconds;
}

std::string TimeMgr::GetTimeDesc() const {
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(NowMillis(), 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // Hours 0 and 12 both read as 12, and 13 reads as 1.
    int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return buf;
}
