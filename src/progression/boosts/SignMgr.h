#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/core/Singleton.h"
#include "progression/boosts/SignInfo.h"

// The daily sign-in: one claim per calendar day, climbing a ladder of cash rewards.
class SignMgr : public Singleton<SignMgr> {
public:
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

    // Whether some day can be claimed now (the main screen's badge).
    bool CanSignToday() const;
    // At the start of play: the window is due once a day while a day can be claimed.
    void OfferToday();
    // Opens the due window once nothing else is on screen and the tutorial is over.
    void Update();

    std::vector<std::unique_ptr<SignInfo>> signInfoList;
    int dayInterval = 0;

private:
    friend class Singleton<SignMgr>;
    SignMgr() = default;

    void CountDayInterval();

    bool offerDue_ = false;
};
