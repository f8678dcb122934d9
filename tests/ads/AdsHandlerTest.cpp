/*
 * Checks the layer between the ad manager and the network: retry timing, the reports sent for
 * shown adverts, the queue that brings notices over from other threads, and the event calls of
 * SDKBundle. Most tests run on the simulated platform, stepped frame by frame; the queue test
 * needs no fixture and uses a real thread.
 */
#include "AdsWorld.h"
#include "ads/SDKBundle.h"

#include <thread>

namespace {

class AdsHandlerTest : public AdsWorld {
protected:
    const WaitRequest& RewardGate() { return AdsHandler::Instance().Gate(RequestType::Reward); }
};

// Each load answers after 1 s. A failure retries at once when the 1 s request pause is over,
// then the back-off (0, 1, 2, 4, 8 s) holds the following requests back.
TEST_F(AdsHandlerTest, FailedLoadsBackOffAndALoadResetsTheGate) {
    network.SetFillRate(0);
    Boot();
    std::vector<double> requests;
    double t = 0;
    int seen = 0;
    // Long enough to see the sixth request at about 20 s, but not its answer a second later.
    while (t < 20.5) {
        platform.Step();
        t += 1.0 / 60;
        int now = Count("ad_Total_Reward_Request");
        if (now > seen) requests.push_back(t);
        seen = now;
    }
    const double expected[] = {0, 1, 2, 6, 7, 20};
    ASSERT_GE(requests.size(), std::size(expected));
    // Times are measured from the first request, and 0.1 s allows six frames of drift.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(requests[i] - requests[0], expected[i], 0.1) << "request " << i;
    // The requests at 0, 1, 2, 6 and 7 s have failed by now; the sixth is still waiting, so the
    // count is 5.
    EXPECT_EQ(Count("ad_Total_Reward_LoadFailed:No fill"), 5);
    EXPECT_EQ(RewardGate().RequestCount, 5);

    network.SetFillRate(1);
    Until([&] { return RewardReady(); });
    EXPECT_TRUE(RewardReady());
    EXPECT_EQ(Count("ad_Total_Reward_Loaded"), 1);
    EXPECT_EQ(RewardGate().RequestCount, 0);
}

TEST_F(AdsHandlerTest, ShownAdvertsReportToAnalyticsAndReloadAfterClosing) {
    Boot();
    Until([&] { return RewardReady(); });
    Ads().ShowRewardAD("skip_unlock_time", nullptr, nullptr);
    Seconds(0.1);
    EXPECT_EQ(Count("ad_Total_Reward_Showed"), 1);
    EXPECT_EQ(CountKind("ad", "show:RewardedVideo:Simulated:ad_Total_Reward_Showed"), 1);
    ASSERT_TRUE(network.Complete());
    Seconds(0.1);
    EXPECT_EQ(Count("ad_Total_Reward_Done"), 1);
    // One request came from the start and one from the reload after closing.
    EXPECT_EQ(Count("ad_Total_Reward_Request"), 2);
    Until([&] { return RewardReady(); });
    EXPECT_TRUE(RewardReady());
}

TEST(AdNotificationQueueTest, NotificationsFromAnotherThreadWaitForTheMainThread) {
    AdNotificationQueue queue;
    // Joining first makes sure the push is done before the queue is read.
    std::thread([&] { queue.Push({engine::AdNotice::Loaded, engine::AdUnit::Rewarded, {}}); }).join();
    // Starts with a stale notice to show that TakeAll replaces the list's contents instead of
    // adding to them; the second call must therefore leave it empty.
    std::vector<engine::AdNotification> items{{engine::AdNotice::Closed, engine::AdUnit::Rewarded, {}}};
    queue.TakeAll(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].notice, engine::AdNotice::Loaded);
    queue.TakeAll(items);
    EXPECT_TRUE(items.empty());
}

TEST_F(AdsHandlerTest, CustomEventWithMoreThanFourValuesIsLoggedAndStillSent) {
    SDKBundle::TrackCustomEvent("x", 1, 2, 3, 4, 5);
    // The warning is only a log line: all five values still reach the event.
    EXPECT_EQ(Count("x:1:2:3:4:5"), 1);
    EXPECT_TRUE(Logged("More than  4 events count, please use other methods!"));
    SDKBundle::GameProductionEvent(100, 12);
    EXPECT_EQ(CountKind("design", "production:100:12"), 1);
}

TEST_F(AdsHandlerTest, AppEventsWaitForTheServiceToStart) {
    SDKBundle::TrackFaceBookCustomEvent("first");
    SDKBundle::TrackFaceBookCustomEvent("second");
    EXPECT_EQ(CountKind("app", "first"), 0);
    Boot();
    const auto& e = platform.analytics.Events();
    auto first = std::find_if(e.begin(), e.end(), [](const auto& x) { return x.name == "first"; });
    ASSERT_NE(first, e.end());
    // Both checks guard the read below, which needs an event after "first". Finding "second" right
    // there shows that held events go out in the order they were made.
    ASSERT_NE(first + 1, e.end());
    EXPECT_EQ((first + 1)->name, "second");
}

}  // namespace
