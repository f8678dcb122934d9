/*
 * Checks the message bus: whom a post calls, in what order, and what happens when handlers change
 * registrations, post again or throw while a post runs. Handlers append words to a shared list,
 * which the tests compare with the expected sequence. The bus is a singleton that refers to its
 * targets by address, so the fixture resets it around each test. One rule recurs: a post works
 * through the handlers that were registered when it began.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Send.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"

namespace {

// Shared by the handlers of different objects, so it shows the order across targets; SetUp empties
// it.
std::vector<std::string> calls;

struct Probe {
    std::string name;
    explicit Probe(std::string n) : name(std::move(n)) {}
    void OnMsg(const MsgArgs&) { calls.push_back(name); }
    void OnOther(const MsgArgs&) { calls.push_back(name + ".other"); }
    void OnConst(const MsgArgs&) const { calls.push_back(name + ".const"); }
};

struct BaseProbe {
    void OnBase(const MsgArgs&) { calls.push_back("base"); }
};
// Lets one object be registered through both a derived and a base pointer.
struct DerivedProbe : BaseProbe {
    int extra = 0;
};

class SendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        calls.clear();
    }
    // Drops the handlers while the probes they point to still exist, since fixture members are
    // destroyed after TearDown.
    void TearDown() override { SingletonRegistry::ResetAll(); }

    Probe a{"a"}, b{"b"}, c{"c"};
};

constexpr SendType kMsg = SendType::FloorUnlock;
constexpr SendType kInner = SendType::FactoryChange;

TEST_F(SendTest, DeliversInRegistrationOrderOncePerHandler) {
    Send::RegisterMsg(kMsg, &b, &Probe::OnMsg);
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    Send::RegisterMsg(kMsg, &a, &Probe::OnOther);
    // A repeated registration is ignored and b keeps its first place; it does not move behind a.
    Send::RegisterMsg(kMsg, &b, &Probe::OnMsg);
    Send::SendMsg(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "a.other"}));
}

TEST_F(SendTest, HandlersAreEqualByTargetAndMethod) {
    BroadcastCallBack first(&a, &Probe::OnMsg);
    BroadcastCallBack second(&a, &Probe::OnMsg);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first == BroadcastCallBack(&b, &Probe::OnMsg));
    EXPECT_FALSE(first == BroadcastCallBack(&a, &Probe::OnOther));
    EXPECT_FALSE(BroadcastCallBack(&a, &Probe::OnConst) == first);

    Send::RegisterMsg(kMsg, first);
    Send::RegisterMsg(kMsg, second);
    EXPECT_EQ(Send::Instance().HandlerCount(kMsg), 1u);
    // A freshly built callback removes the stored one, because equality of target and method
    // decides, not which callback object is passed.
    Send::UnregisterMsg(kMsg, BroadcastCallBack(&a, &Probe::OnMsg));
    EXPECT_EQ(Send::Instance().HandlerCount(kMsg), 0u);
}

TEST_F(SendTest, BaseMethodThroughDerivedTargetMatches) {
    DerivedProbe d;
    Send::RegisterMsg(kMsg, &d, &BaseProbe::OnBase);
    // Both pointers lead to the same BaseProbe subobject, so this is a duplicate and the post
    // calls it once.
    Send::RegisterMsg(kMsg, static_cast<BaseProbe*>(&d), &BaseProbe::OnBase);
    Send::SendMsg(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"base"}));
}

TEST_F(SendTest, ConstHandlersAreCalled) {
    const Probe& constA = a;
    Send::RegisterMsg(kMsg, &constA, &Probe::OnConst);
    Send::SendMsg(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.const"}));
}

TEST_F(SendTest, UnknownIdsAndUnknownHandlersAreSilent) {
    engine::RingLogSink ring;
    engine::Log::AddSink(&ring);
    Send::SendMsg(SendType::TimeUpdate, 1, 2.0);
    Send::UnregisterMsg(SendType::TimeUpdate, &a, &Probe::OnMsg);
    engine::Log::RemoveSink(&ring);
    // Neither posting nor unregistering may create a list for an id that had none.
    EXPECT_FALSE(Send::Instance().HasList(SendType::TimeUpdate));
    EXPECT_TRUE(ring.Lines().empty());
}

TEST_F(SendTest, EmptiedListStaysAndPostCallsNothing) {
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    Send::UnregisterMsg(kMsg, &a, &Probe::OnMsg);
    Send::SendMsg(kMsg);
    // An emptied list remains, so HasList tells whether an id ever had a handler, while
    // HandlerCount tells whether it has one now.
    EXPECT_TRUE(Send::Instance().HasList(kMsg));
    EXPECT_EQ(Send::Instance().HandlerCount(kMsg), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SendTest, NullHandlersAndBadIdsAreRefusedWithAnError) {
    engine::RingLogSink ring;
    engine::Log::AddSink(&ring);
    // The casts give each null a type, from which the Probe overload can be deduced.
    Send::RegisterMsg(kMsg, static_cast<Probe*>(nullptr), &Probe::OnMsg);
    Send::RegisterMsg(kMsg, &a, static_cast<void (Probe::*)(const MsgArgs&)>(nullptr));
    Send::RegisterMsg(kMsg, &a, BroadcastCallBack::Function{});
    Send::RegisterMsg(static_cast<SendType>(-1), &a, &Probe::OnMsg);
    Send::SendMsg(static_cast<SendType>(-1));
    engine::Log::RemoveSink(&ring);
    EXPECT_EQ(Send::Instance().HandlerCount(kMsg), 0u);
    EXPECT_FALSE(Send::Instance().HasList(static_cast<SendType>(-1)));
    // Five calls, four errors: they match the four refused registrations, which leaves the post to
    // the bad id silent.
    EXPECT_EQ(ring.CountAtLevel(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(ring.Contains("FloorUnlock", engine::LogLevel::Error));
}

// Handlers that change the registrations of their own id while a post runs.
struct Mutator {
    Probe* other = nullptr;
    void UnregisterSelf(const MsgArgs&) {
        calls.push_back("self");
        Send::UnregisterMsg(kMsg, this, &Mutator::UnregisterSelf);
    }
    void RegisterOther(const MsgArgs&) {
        calls.push_back("adder");
        Send::RegisterMsg(kMsg, other, &Probe::OnMsg);
    }
    void UnregisterOther(const MsgArgs&) {
        calls.push_back("remover");
        Send::UnregisterMsg(kMsg, other, &Probe::OnMsg);
    }
};

TEST_F(SendTest, SelfRemovalTakesEffectOnTheNextPost) {
    Mutator m;
    Send::RegisterMsg(kMsg, &m, &Mutator::UnregisterSelf);
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    Send::SendMsg(kMsg);
    Send::SendMsg(kMsg);
    // Removing the first entry in the middle of a post must not make the loop skip a. The first
    // post gives self and a, the second just a.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "a", "a"}));
}

TEST_F(SendTest, HandlerAddedDuringPostIsFirstCalledNextPost) {
    Mutator m{&b};
    Send::RegisterMsg(kMsg, &m, &Mutator::RegisterOther);
    Send::SendMsg(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    Send::SendMsg(kMsg);
    // The adder registers b again in the second post, which is a duplicate by then, so b is still
    // called once.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "b"}));
}

TEST_F(SendTest, HandlerRemovedDuringPostStillGetsThisPost) {
    Mutator m{&b};
    Send::RegisterMsg(kMsg, &m, &Mutator::UnregisterOther);
    Send::RegisterMsg(kMsg, &b, &Probe::OnMsg);
    Send::SendMsg(kMsg);
    Send::SendMsg(kMsg);
    // b is called once more after its removal, so a target unregistered during a post must stay
    // alive until that post is over.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b", "remover"}));
}

// Posts from inside handlers, to another id and to the same one.
struct Relay {
    int depth = 0;
    void PostInner(const MsgArgs&) {
        calls.push_back("outer");
        Send::SendMsg(kInner, 7);
    }
    void Recurse(const MsgArgs& objs) {
        int level = objs.Get<int>(0);
        calls.push_back("level" + std::to_string(level));
        // Posts synchronously, so the word "back" below is logged after the whole nested post has
        // finished.
        if (level < 3) Send::SendMsg(kMsg, level + 1);
        calls.push_back("back" + std::to_string(level));
    }
};

TEST_F(SendTest, NestedPostsCompleteBeforeTheOuterPostContinues) {
    Relay relay;
    Send::RegisterMsg(kMsg, &relay, &Relay::PostInner);
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    Send::RegisterMsg(kInner, &b, &Probe::OnMsg);
    Send::RegisterMsg(kInner, &c, &Probe::OnMsg);
    Send::SendMsg(kMsg);
    // The inner post runs both of its handlers to the end before a, which is still waiting in the
    // outer post.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "b", "c", "a"}));
}

TEST_F(SendTest, SameIdPostedRecursivelyKeepsEachLevelsSnapshot) {
    Relay relay;
    Send::RegisterMsg(kMsg, &relay, &Relay::Recurse);
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    // Level 3 posts nothing further, so its post ends first with back3 and a, followed by back2
    // and a, then back1 and a. The probe is called three times, once for each post.
    Send::SendMsg(kMsg, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"level1", "level2", "level3", "back3", "a", "back2", "a",
                                               "back1", "a"}));
}

TEST_F(SendTest, ExceptionStopsThePostAndReachesTheSender) {
    Send::RegisterMsg(kMsg, &a, [](const MsgArgs&) { throw std::runtime_error("boom"); });
    Send::RegisterMsg(kMsg, &b, &Probe::OnMsg);
    EXPECT_THROW(Send::SendMsg(kMsg), std::runtime_error);
    EXPECT_TRUE(calls.empty());

    // Without a method, this removes the callable registered under the owner a. The next post then
    // reaches b, so the exception left the bus usable.
    Send::UnregisterMsg(kMsg, &a);
    Send::SendMsg(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(SendTest, CallablesAreKeyedByTheirOwner) {
    int hits = 0;
    Send::RegisterMsg(kMsg, &a, [&](const MsgArgs&) { ++hits; });
    // Callables cannot be compared, so the owner is the key. This one counts as a duplicate and
    // the first stays, which is why hits ends at 1 and not 101.
    Send::RegisterMsg(kMsg, &a, [&](const MsgArgs&) { hits += 100; });
    Send::RegisterMsg(kMsg, &a, &Probe::OnMsg);
    EXPECT_EQ(Send::Instance().HandlerCount(kMsg), 2u);
    Send::SendMsg(kMsg);
    EXPECT_EQ(hits, 1);
    // Removes the callable but not the method registered for the same owner, so a is called by
    // both posts.
    Send::UnregisterMsg(kMsg, &a);
    Send::SendMsg(kMsg);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(SendTest, CallableThatRemovesItselfSurvivesItsCall) {
    int hits = 0;
    // The capture is read after the callable has unregistered itself, so the running post must
    // keep the callable alive. At 64 characters the text is beyond the usual small-string buffer
    // and sits on the heap. The second post adds nothing.
    Send::RegisterMsg(kMsg, &a, [&, capture = std::string(64, 'x')](const MsgArgs&) {
        Send::UnregisterMsg(kMsg, &a);
        hits += static_cast<int>(capture.size());
    });
    Send::SendMsg(kMsg);
    Send::SendMsg(kMsg);
    EXPECT_EQ(hits, 64);
}

// A holder's subscriptions go with it: Clear or destruction unregisters each, and a holder
// outliving the bus (the end of a run) neither crashes nor brings the bus back.
TEST_F(SendTest, SubscriptionsUnregisterWhenClearedOrDestroyed) {
    {
        BusSubscriptions subscriptions;
        subscriptions.Add(kMsg, &b, &Probe::OnMsg);
        subscriptions.Add(kMsg, &a, &Probe::OnMsg);
        subscriptions.Add(kMsg, &a, &Probe::OnMsg);
        // Registered directly and not through the holder, so Clear must leave this handler in
        // place.
        Send::RegisterMsg(kMsg, &c, &Probe::OnMsg);
        Send::SendMsg(kMsg);
        EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c"}));
        subscriptions.Clear();
        EXPECT_TRUE(subscriptions.Empty());
        calls.clear();
        Send::SendMsg(kMsg);
        EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
        // The holder can be used again after Clear; this entry is removed by its destructor at the
        // end of the block.
        subscriptions.Add(kInner, &a, &Probe::OnOther);
    }
    calls.clear();
    Send::SendMsg(kInner);
    EXPECT_TRUE(calls.empty());

    auto late = std::make_unique<BusSubscriptions>();
    late->Add(kMsg, &a, &Probe::OnMsg);
    // The bus goes before the holder here, so the holder's destructor runs with no bus left to
    // unregister from.
    SingletonRegistry::ResetAll();
    late.reset();
    EXPECT_FALSE(Send::Exists());
}

}  // namespace
