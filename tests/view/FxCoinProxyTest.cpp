/*
 * Checks a pooled coin's flight: a burst out to a radius, a stream to the target, then the return
 * to the pool. Both tests take the coin through the same helper, spawn it and advance the game's
 * clock, judging it by its position and active state.
 */
#include <gtest/gtest.h>

#include "support/ViewGame.h"
#include "frame/present/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "view/FxCoinProxy.h"

namespace {

// A flying coin taken from the pool as the reward effect takes it.
class FxCoinProxyTest : public ViewGame {
protected:
    void SetUp() override { Boot(); }
    FxCoinProxy* Take() {
        engine::GameObject* o = ObjectPool::Instance().Get("Particle", "FxFly", nullptr);
        FxCoinProxy* coin = o ? o->GetComponent<FxCoinProxy>() : nullptr;
        // The sprite is set on each take, reused coins included; a failed take gives null, which
        // the tests assert on.
        if (coin) coin->SetData("coin_02");
        return coin;
    }
    static float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }

    const engine::Vec3 start{1, 2, 0};
    const engine::Vec3 target{9, 2, 0};
};

TEST_F(FxCoinProxyTest, BurstsOutByTheRadiusThenStreamsIntoTheTargetAndGoesBackToThePool) {
    FxCoinProxy* coin = Take();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->imgCoin, nullptr);
    engine::GameObject* o = coin->gameObject();
    coin->Spawn(start, target, 1, 0.5f);
    EXPECT_EQ(o->LocalScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(Distance(coin->flyPos, start), 1, 1e-4);
    coin->Collect();
    host.Advance(0.55);  // the burst takes half a second per unit of radius
    EXPECT_LT(Distance(o->Position(), start), 1.3f) << "a collect during the burst must not send it early";
    float stream = Distance(coin->flyPos, target) / FxCoinProxy::speed;
    host.Advance(stream / 2);
    EXPECT_TRUE(o->ActiveSelf()) << "still on its way";
    EXPECT_LT(Distance(o->Position(), target), Distance(coin->flyPos, target) - 1);
    // The burst ends 0.5 s after the spawn, so arrival is due at 0.5 + stream. This stops at 0.35
    // + stream, just before it, and the next advance reaches 0.75 + stream, just after.
    host.Advance(stream / 2 - 0.2f);
    EXPECT_TRUE(o->ActiveSelf());
    host.Advance(0.4);
    EXPECT_FALSE(o->ActiveSelf()) << "back in the pool once it arrived";
    EXPECT_EQ(ObjectPool::Instance().IdleCount(o->Name()), 1);
}

TEST_F(FxCoinProxyTest, AReusedCoinIsNotSentHomeByItsOldFlight) {
    FxCoinProxy* first = Take();
    ASSERT_NE(first, nullptr);
    first->Spawn(start, target, 1, 1);
    host.Advance(0.1);
    // Puts the coin back in mid-burst, with its first flight unfinished, so that the next take
    // gets the same object.
    first->ClearData();
    FxCoinProxy* again = Take();
    ASSERT_EQ(again, first) << "the pool hands the same coin out again";
    EXPECT_FALSE(again->canCollect);
    // The target is 40 units off, so the coin cannot be home by the check unless something of the
    // first flight still acts on it.
    again->Spawn({0, 0, 0}, {0, 40, 0}, 2, 1);
    host.Advance(1.5);  // the old flight would have ended by now
    EXPECT_TRUE(again->gameObject()->ActiveSelf());
    EXPECT_GT(Distance(again->gameObject()->Position(), {0, 40, 0}), 10);
}

}  // namespace
