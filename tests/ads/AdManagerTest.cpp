/*
 * Drives the advert manager against the simulated network and reads the outcome from callbacks,
 * counters, analytics events and the saved counts. A rewarded advert is counted when it has been
 * watched and pays a moment later; a payout or a closed interstitial also shuts the interstitial
 * gate for the interval. Time moves just when a test steps the platform, so the waits between
 * calls are part of each scenario.
 */
#include "AdsWorld.h"
#include "ads/SDKBundle.h"
#include "frame/save/LocalSave.h"
#include "frame/core/IMessageTipPort.h"
#include "frame/core/MessageTip.h"

namespace {

struct TipRecorder : IMessageTipPort {
    void ShowTip(const std::string& text) override { tips.push_back(text); }
    std::vector<std::string> tips;
};

class AdManagerTest : public AdsWorld {
protected:
    // The facade's own rules: a 15 s interstitial interval and no advert budget.
    AdManagerTest() {
        // The interval is pinned and the budget removed on a copy, installed before any test
        // boots, so the timings below do not depend on the shipped values.
        SDKBundleSettings settings = *SDKBundle::SDKSettings();
        settings.interstitialIntervalTime = 15;
        settings.advertBudget.reset();
        SDKBundle::UseSettings(settings);
    }
    // Boots and waits until both adverts are loaded.
    void BootLoaded() {
        Boot();
        Until([&] { return RewardReady() && Ads().IsInterstitialADReady(); });
        // The wait can also end at its time limit, so readiness is checked again; this ASSERT
        // leaves the helper, not the test that called it.
        ASSERT_TRUE(RewardReady());
    }
};

TEST_F(AdManagerTest, RewardWatchedToTheEndPaysOnceAMomentLaterAndClosesTheInterstitialGate) {
    BootLoaded();
    int paid = 0;
    Ads().ShowRewardAD(
        "Offline", [&] { ++paid; }, nullptr);
    EXPECT_EQ(Count("ad_Offline_Reward_BtnClick"), 1);
    EXPECT_EQ(Count("ad_Offline_Reward_Showed"), 1);
    EXPECT_FALSE(RewardReady());  // shown, not yet loaded again

    Until([&] { return Ads().RewardAdCount() == 1; });
    EXPECT_EQ(paid, 0);  // the reward waits for the advert to hand control back
    EXPECT_EQ(Count("ad_Offline_Reward_Done"), 1);
    double wait = Until([&] { return paid > 0; });
    // The tolerance of 0.04 s allows for the wait being measured in whole frames of 1/60 s.
    EXPECT_NEAR(wait, 0.1, 0.04);
    Seconds(10);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 1);

    EXPECT_FALSE(Ads().isReadyInterTime);
    int shown = Ads().InterstitialAdCount();
    Ads().ShowInterstitialAD();
    EXPECT_EQ(Ads().InterstitialAdCount(), shown);
    // The 10 s already waited plus these 6 pass the 15 s interval, so the next call may show.
    Seconds(6);  // 16 s after the payout
    Ads().ShowInterstitialAD();
    EXPECT_EQ(Ads().InterstitialAdCount(), shown + 1);
}

TEST_F(AdManagerTest, ClosedEarlyOrFailingToShowPaysNothing) {
    BootLoaded();
    int paid = 0, failed = 0;
    Ads().ShowRewardAD(
        "fly", [&] { ++paid; }, [&] { ++failed; });
    Seconds(1);
    // An advert closed early calls neither callback: the player gave up the reward, but nothing
    // failed.
    ASSERT_TRUE(network.CloseEarly());
    Seconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Ads().RewardAdCount(), 0);

    Until([&] { return RewardReady(); });
    // The failure is set up for the next show, after the reload, so the advert is ready and breaks
    // at the moment of showing. This is the path that calls the failure callback.
    network.FailNextShow();
    Ads().ShowRewardAD(
        "Spin", [&] { ++paid; }, [&] { ++failed; });
    Seconds(0.1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("ad_Spin_Reward_FailedShow"), 1);
    EXPECT_EQ(Count("ad_Total_Reward_FailedShow:Advert failed to show"), 1);
    Until([&] { return RewardReady(); });  // a new load starts
    EXPECT_TRUE(RewardReady());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdManagerTest, TwoInterstitialSitesWithinTheIntervalShowOneAdvert) {
    BootLoaded();
    EXPECT_FALSE(Ads().isReadyInterTime);  // no interstitial greets a new session
    Ads().ShowInterstitialAD();
    EXPECT_EQ(Ads().InterstitialAdCount(), 0);
    Seconds(15);
    EXPECT_TRUE(Ads().isReadyInterTime);
    Ads().ShowInterstitialAD();
    // The second call meets the gate the first one closed. The Not_Load count of 0 below shows it
    // was turned away by the interval and not for want of an advert.
    Ads().ShowInterstitialAD();
    EXPECT_EQ(Ads().InterstitialAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 1);
    EXPECT_EQ(Count("ad_Total_Interstitial_Not_Load"), 0);
    EXPECT_EQ(CountKind("app", "ad_Interstitial_Count_1"), 1);

    Seconds(3.5);  // closed after 3 s: the interval counts from the close
    // 17.5 s after the show but 14.5 s after the close, so the gate is still shut; the next 1.5 s
    // bring it to 16 s.
    Seconds(14);
    EXPECT_FALSE(Ads().isReadyInterTime);
    Seconds(1.5);
    EXPECT_TRUE(Ads().isReadyInterTime);
}

TEST_F(AdManagerTest, NoAdvertLoadedThrottlesTheNotLoadedEventsAndRunsNoAction) {
    network.SetFillRate(0);
    Boot();
    Seconds(15.5);  // the interstitial gate is open
    bool ran = false;
    for (int i = 0; i < 4; ++i) {
        Ads().ShowRewardAD(
            "TipGift", [&] { ran = true; }, nullptr);
        Ads().ShowInterstitialAD();
        Seconds(2);
    }
    // Four asks two seconds apart give two total events, while the placement's own events below
    // count each ask.
    EXPECT_EQ(Count("ad_Total_Reward_Not_Load"), 2);  // asked at 15.5, 17.5, 19.5 and 21.5 s
    EXPECT_EQ(Count("ad_Total_Interstitial_Not_Load"), 2);
    EXPECT_EQ(Count("ad_TipGift_Reward_Not_Load"), 4);
    EXPECT_EQ(Count("ad_TipGift_Reward_BtnClick"), 4);
    Seconds(1);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Ads().isReadyInterTime);  // the gate stays open for the next site
}

TEST_F(AdManagerTest, ButtonPatternRefusesWithTheTipAndChangesNothing) {
    network.SetFillRate(0);
    Boot();
    TipRecorder tips;
    MessageTip::Set(&tips);
    bool ran = false;
    // The refusal comes before the click is counted, unlike ShowRewardAD, which counts a click
    // even with no advert loaded.
    EXPECT_FALSE(Ads().TryShowRewardAD("Prestige", [&] { ran = true; }));
    MessageTip::Set(nullptr);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"Please wait, AD not ready"});
    EXPECT_EQ(Count("ad_Prestige_Reward_BtnClick"), 0);
    EXPECT_FALSE(ran);
}

TEST_F(AdManagerTest, CounterMilestonesSendAppEvents) {
    Boot();
    for (int n = 1; n <= 21; ++n) Ads().SetRewardAdCount(n);
    for (int n : {1, 5, 10, 15, 20})
        EXPECT_EQ(CountKind("app", "ad_Reward_Count_" + std::to_string(n)), 1) << n;
    // Passing a milestone is not enough: 21 sends nothing although it lies beyond 20.
    for (int n : {2, 6, 21}) EXPECT_EQ(CountKind("app", "ad_Reward_Count_" + std::to_string(n)), 0) << n;
}

TEST_F(AdManagerTest, CountersSurviveARestart) {
    BootLoaded();
    Seconds(15);
    Ads().ShowInterstitialAD();
    // The interstitial closes after 3 s, so the rewarded advert starts with the screen free.
    Seconds(4);
    Ads().ShowRewardAD("Offline", nullptr, nullptr);
    Until([&] { return Ads().RewardAdCount() == 1; });
    // Drops the managers but keeps the platform and its store, so the second boot has to read the
    // counters back.
    SingletonRegistry::ResetAll();
    Boot();
    EXPECT_EQ(Ads().RewardAdCount(), 1);
    EXPECT_EQ(Ads().InterstitialAdCount(), 1);
}

}  // namespace
