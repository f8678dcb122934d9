#include "progression/boosts/BoostTimer.h"

#include <algorithm>

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "frame/save/TimeMgr.h"
#include "progression/boosts/BoostMgr.h"
#include "refdata/tables/RefBoost.h"

namespace {

std::int64_t Now() { return TimeMgr::Instance().GetTimeStamp(true); }
std::int64_t NowMillis() { return TimeMgr::Instance().GetTimeStamp(false); }

}  // namespace

BoostTimer::BoostTimer(BoostType type)
    : type(type),
      totalKey_(SaveKey::Fill(SaveKey::kBoostTotalTime, {type})),
      lastKey_(SaveKey::Fill(SaveKey::kBoostLastTime, {type})) {
    for (const auto& [index, row] : RefBoost::cacheMap) {
        if (row->BoostType != type) continue;
        multiple = row->Multiple;
        iconStr = row->IconStr;
        break;
    }
    m_totalTime = StoredValue::Stamp(totalKey_);
    m_lastTime = StoredValue::Stamp(lastKey_);
    seenMillis_ = m_lastTime * 1000;  // an earlier clock now means it went back while the game was closed
    CountTime();
}

void BoostTimer::SetTotalTime(std::int64_t value) {
    m_totalTime = value;
    LocalSave::SetTimeStamp(totalKey_, value);
}

void BoostTimer::SetLastTime(std::int64_t value) {
    m_lastTime = value;
    LocalSave::SetTimeStamp(lastKey_, value);
}

void BoostTimer::Update(float deltaTime) {
    if (!inUse) return;
    // Watched every frame: looked at only by the once-a-second count, a clock set back would
    // also swallow the part of that second already played.
    KeepLeftAfterClockBack();
    curTime += deltaTime;
    if (curTime < refreshTime) return;
    curTime = 0;  // the part of the frame past the second is dropped
    CountTime();
}

void BoostTimer::AddTime(std::int64_t addTime) {
    KeepLeftAfterClockBack();
    std::int64_t now = Now();
    if (now >= m_totalTime) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + addTime);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}

void BoostTimer::CountTime() {
    KeepLeftAfterClockBack();
    std::int64_t now = Now();
    if (now >= m_totalTime) {
        if (inUse) {
            inUse = false;
            BoostMgr::Instance().SetTotalMul();
        }
    } else {
        inUse = true;
    }
    OffestTime = m_totalTime - now;
    Send::SendMsg(SendType::BoostTime, type, OffestTime, multiple);
}

void BoostTimer::QuitGame() { SetLastTime(Now()); }

void BoostTimer::KeepLeftAfterClockBack() {
    std::int64_t nowMillis = NowMillis();
    // Measured in milliseconds: in whole seconds, a move in a frame that crosses a half second
    // would read a second short.
    std::int64_t back = (seenMillis_ - nowMillis + 500) / 1000;
    seenMillis_ = nowMillis;
    if (back <= 0) return;
    std::int64_t now = Now();
    if (m_totalTime > now + back) SetTotalTime(std::max<std::int64_t>(now, m_totalTime - back));
    if (m_lastTime > now) SetLastTime(std::max<std::int64_t>(0, m_lastTime - back));
}
