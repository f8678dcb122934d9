/*
 * Tests the sign-in date text, then the daily reward ladder against a movable clock in a fixed
 * time zone. The fixture fills three rows paying 100, 200 and 300; tests start the managers, claim
 * through TrySign() and read the result from the manager, the store and the gold balance. A later
 * day is played by dropping the singletons, moving the clock and starting again, so progress has
 * to come back from the store. The last tests add the tutorial state and count the sign-in windows
 * that open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "BoostsWorld.h"
#include "economy/CurrencyMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "progression/tips/GuideMgr.h"
#include "progression/boosts/SignDate.h"
#include "progression/boosts/SignMgr.h"

namespace {

// Five hours behind UTC, without summer time, so local midnight is known.
class FixedZone {
public:
    FixedZone() {
        const char* old = std::getenv("TZ");
        if (old) old_ = old;
        // In a POSIX TZ value the offset counts westwards, so 5 means UTC-5. The C library picks
        // the change up through tzset().
        setenv("TZ", "EST5", 1);
        tzset();
    }
    ~FixedZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set, so the destructor removes the variable instead of leaving a value
    // behind.
    std::optional<std::string> old_;
};

class SignMgrTest : public BoostsWorld {
protected:
    // 2023-11-14 22:13:20 UTC is 17:13:20 local.
    SignMgrTest() {
        for (int day = 1; day <= 3; ++day) AddSignRow(day, day * 100);
    }
    static SignMgr& Mgr() { return SignMgr::Instance(); }
    static SignState State(int day) { return Mgr().GetSignInfo(day)->signState; }
    void Start() {
        CurrencyMgr::Instance().Init();
        Mgr().Init();
    }
    // The clock moves before Start(), so Init() computes the day interval from the new time. Steps
    // add up: 6 hours and then 1 hour end 7 hours after the first start.
    void NextStart(std::int64_t seconds) {
        Restart();
        MoveClock(seconds);
        Start();
    }

    FixedZone zone;
};

TEST(SignDateTest, TextIsTheEnUsGeneralDateTime) {
    EXPECT_EQ(SignDate::Text(0), "1/1/1970 12:00:00 AM");
    // Day 19,796 after 1 January 1970 is 14 March 2024.
    EXPECT_EQ(SignDate::Text(19'796 * SignDate::Day + 13 * 3600 + 5 * 60 + 9), "3/14/2024 1:05:09 PM");
    EXPECT_EQ(SignDate::Parse("3/14/2024 12:00:00 AM"), 19'796 * SignDate::Day);
    EXPECT_EQ(SignDate::Parse("3/14/2024 1:05:09 PM"), 19'796 * SignDate::Day + 13 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(SignDate::Parse("3/14/2024"), 19'796 * SignDate::Day);
    EXPECT_EQ(SignDate::Parse("3/14/2024 13:05"), 19'796 * SignDate::Day + 13 * 3600 + 5 * 60);
}

// Covers days and months that do not exist, hour 13 combined with PM, trailing text, an oversized
// year, a negative one and minute 61.
TEST(SignDateTest, AnythingElseIsNotADate) {
    for (const char* text :
         {"", "yesterday", "2/30/2024 12:00:00 AM", "13/1/2024", "3/14/2024 13:00:00 PM",
          "3/14/2024 12:00:00 AM x", "99999999999/1/2024", "3/14/-5", "3/14/2024 1:61:00 AM"})
        EXPECT_EQ(SignDate::Parse(text), std::nullopt) << text;
}

TEST_F(SignMgrTest, FirstLaunchMayClaimDayOneOnly) {
    Start();
    EXPECT_EQ(Mgr().dayInterval, 1);
    EXPECT_EQ(State(1), SignState::CanSign);
    EXPECT_EQ(State(2), SignState::SignLock);
    EXPECT_EQ(State(3), SignState::SignLock);
}

TEST_F(SignMgrTest, ClaimPaysCashAndStoresToday) {
    Start();
    PostCount posts{SendType::TaskValueChange, SendType::SignDayChange, SendType::MissionValueAdd};
    Mgr().TrySign(1);
    EXPECT_EQ(Mgr().SignDay(), 1);
    EXPECT_EQ(store.GetInt("SignInDay", 0), 1);
    // The stored value is the local date at midnight, not the 17:13:20 of the claim.
    EXPECT_EQ(store.GetString("LastSignedTime", ""), "11/14/2023 12:00:00 AM");
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
    EXPECT_EQ(State(1), SignState::Signed);
    EXPECT_EQ(State(2), SignState::SignLock);
    EXPECT_EQ(posts[SendType::TaskValueChange], 1);
    EXPECT_EQ(posts[SendType::SignDayChange], 1);
    EXPECT_EQ(posts[SendType::MissionValueAdd], 0);  // a sign-in reward is set, not earned

    // Day 1 is already signed and day 2 is locked until tomorrow, so neither call moves the ladder
    // or pays.
    Mgr().TrySign(1);
    Mgr().TrySign(2);
    EXPECT_EQ(Mgr().SignDay(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
}

TEST_F(SignMgrTest, NextDayOpensAtLocalMidnight) {
    Start();
    Mgr().TrySign(1);
    // In UTC it is already 04:13 on the 15th, so a count of UTC dates would open day 2 too early.
    NextStart(6 * 3600);  // 23:13 local, still the same day
    EXPECT_EQ(State(2), SignState::SignLock);
    NextStart(3600);  // 00:13 local
    EXPECT_EQ(State(2), SignState::CanSign);
}

TEST_F(SignMgrTest, MissedDaysStillGiveTheNextDay) {
    Start();
    Mgr().TrySign(1);
    // The ladder moves by one row however long the gap: after three days day 2 is next, and gold
    // is 100 + 200 = 300.
    NextStart(3 * SignDate::Day);
    EXPECT_EQ(Mgr().dayInterval, 3);
    Mgr().TrySign(2);
    EXPECT_EQ(Mgr().SignDay(), 2);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 300);
}

TEST_F(SignMgrTest, ClockMovedBackKeepsTheNextDayLocked) {
    Start();
    Mgr().TrySign(1);
    NextStart(-2 * SignDate::Day);
    EXPECT_EQ(Mgr().dayInterval, -2);
    EXPECT_EQ(State(2), SignState::SignLock);
}

TEST_F(SignMgrTest, EndOfTheLadderReadsSigned) {
    store.SetInt("SignInDay", 3);
    Start();
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(State(day), SignState::Signed);
}

TEST_F(SignMgrTest, UnreadableStoredDateCountsAsYesterday) {
    // Gives the same interval of 1 as a first launch with no stored date, so a damaged value does
    // not lock the player out.
    store.SetString("LastSignedTime", "someday");
    Start();
    EXPECT_EQ(Mgr().dayInterval, 1);
    EXPECT_EQ(State(1), SignState::CanSign);
}

TEST_F(SignMgrTest, ClaimOfADayWithoutRowChangesNothing) {
    Start();
    Mgr().TrySign(9);
    EXPECT_EQ(Mgr().SignDay(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
}

}  // namespace

class SignOfferTest : public SignMgrTest {
protected:
    // The guide id is stored before GuideMgr starts, and the offer is made last, once both
    // managers are ready.
    void StartPlaying(int guideID = GuideMgr::FINISHED) {
        LocalSave::SetInt(SaveKey::kGuideId, guideID);
        GuideMgr::Instance().Init();
        Start();
        Mgr().OfferToday();
    }
    int SignWindows() const {
        return static_cast<int>(std::count(ui.opened.begin(), ui.opened.end(), "SignWindow"));
    }
};

TEST_F(SignOfferTest, OpensOnceADayWhenNothingElseIsOnScreen) {
    StartPlaying();
    ui.otherWindow = true;  // the offline reward is showing
    Mgr().Update();
    EXPECT_EQ(SignWindows(), 0);
    ui.otherWindow = false;
    // The blocked offer is still pending and opens now; the second Update() must not open it
    // again.
    Mgr().Update();
    Mgr().Update();
    EXPECT_EQ(SignWindows(), 1);
    // A later start on the same day does not offer it again, even unclaimed.
    NextStart(3600);
    // NextStart() dropped GuideMgr with the other singletons and Start() does not bring it back,
    // so it is started again before the offer.
    GuideMgr::Instance().Init();
    Mgr().OfferToday();
    Mgr().Update();
    EXPECT_EQ(SignWindows(), 1);
    NextStart(SignDate::Day);
    GuideMgr::Instance().Init();
    Mgr().OfferToday();
    Mgr().Update();
    EXPECT_EQ(SignWindows(), 2);
}

TEST_F(SignOfferTest, WaitsForTheTutorialAndForADayToClaim) {
    StartPlaying(1);
    Mgr().Update();
    EXPECT_EQ(SignWindows(), 0);
    // Claiming works during the tutorial. After it, an hour later on the same date, there is
    // nothing left to claim and no window opens.
    Mgr().TrySign(1);
    NextStart(3600);
    LocalSave::SetInt(SaveKey::kGuideId, GuideMgr::FINISHED);
    GuideMgr::Instance().Init();
    Mgr().OfferToday();
    Mgr().Update();
    EXPECT_FALSE(Mgr().CanSignToday());
    EXPECT_EQ(SignWindows(), 0);
}
