#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"

// Wall-clock time stamps and the minute-of-play counter that feeds play-time missions.
class TimeMgr : public Singleton<TimeMgr> {
public:
    static constexpr std::string_view COUNT_MINUTE_KEY = SaveKey::kCountMinute;
    float countTime = 0;  // seconds towards the next minute; not stored

    void Init();
    void Clear() {}

    // Called every frame by the main tick: counts play time while the factories earn.
    void Update();

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);

    // Time since 1970-01-01 UTC, in seconds when `bflag` is true, else in milliseconds,
    // rounded to the nearest whole number with an exact half to the even neighbour.
    std::int64_t GetTimeStamp(bool bflag = false) const;
    // The local date and time as "M/d/yyyy h:mm:ss AM".
    std::string GetTimeDesc() const;

    // The factories' total income per second; set by the economy at start-up. Without it
    // the income reads 0 and the counter stands still.
    void SetIncomeQuery(std::function<double()> query) { incomeQuery_ = std::move(query); }

private:
    friend class Singleton<TimeMgr>;
    TimeMgr() = default;

    double Income() const { return incomeQuery_ ? incomeQuery_() : 0; }

    int m_countMinute = 0;
    std::function<double()> incomeQuery_;
};
