#pragma once

#include <cstdint>
#include <string>

#include "refdata/tables/ProgressionEnums.h"

// The wall-clock timer of one boost type. It keeps the moment the boost ends, so a boost goes
// on running while the game is closed.
class BoostTimer {
public:
    // Takes its multiple and icon from the type's first boost row, reads both stamps and counts once.
    explicit BoostTimer(BoostType type);

    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t value);
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t value);

    // Counts once a second while the boost runs.
    void Update(float deltaTime);
    // Extends a running boost, or starts a new run from now.
    void AddTime(std::int64_t addTime);
    void CountTime();
    void QuitGame();

    BoostType type;
    std::string iconStr;
    std::int64_t OffestTime = 0;
    float multiple = 1.0f;
    float curTime = 0;
    float refreshTime = 1.0f;
    bool inUse = false;

private:
    // A wall clock that went back counts as no time passed: the run moves back with it and
    // keeps what it had left.
    void KeepLeftAfterClockBack();

    std::string totalKey_;
    std::string lastKey_;
    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
    std::int64_t seenMillis_ = 0;  // the latest wall-clock time this timer looked at
};
