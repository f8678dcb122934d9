#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "progression/SignInfo.h"

// The daily sign-in: one claim per calendar day, climbing a ladder of cash rewards.
class SignMgr : public Singleton<SignMgr> {
public:
    static constexpr const char* LAST_SIGNED_TIME = "LastSignedTime";

    void Init();
    void InitList();
    SignInfo* GetSignInfo(int day);
    void TrySign(int day);

    int SignDay() const;
    // Stores it and posts TaskValueChange, then SignDayChange.
    void SetSignDay(int value);
    // The local date of the last claim; yesterday when none is stored.
    std::string LastSignedTime() const;
    void SetLastSignedTime(const std::string& value);

    std::vector<std::unique_ptr<SignInfo>> signInfoList;
    int dayInterval = 0;

private:
    friend class Singleton<SignMgr>;
    SignMgr() = default;

    void CountDayInterval();
};
