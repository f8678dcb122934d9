#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/CallbackList.h"

using engine::CallbackList;

namespace {

// A listener that fires the same list again and removes listeners in the inner call: the
// outer call must neither skip nor repeat anyone, and the removed ones stay away afterwards.
TEST(CallbackList, NestedCallsRemoveOnlyOnceTheOuterCallEnds) {
    CallbackList<int> list;
    std::vector<int> calls;
    int second = 0;
    int first = list.Add([&](int depth) {
        calls.push_back(depth * 10 + 1);
        if (depth == 0) {
            list.Invoke(1);
            list.Remove(second);
        }
    });
    second = list.Add([&](int depth) { calls.push_back(depth * 10 + 2); });
    list.Add([&](int depth) {
        calls.push_back(depth * 10 + 3);
        if (depth == 1) list.Remove(first);
    });
    list.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 13, 3}));
    EXPECT_EQ(list.Count(), 1);
    calls.clear();
    list.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(CallbackList, AListenerMayFreeTheList) {
    auto list = std::make_unique<CallbackList<>>();
    int after = 0;
    list->Add([&] { list.reset(); });
    list->Add([&] { ++after; });
    list->Invoke();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(after, 0);
}

// Removed entries are reused by later listeners: what they held goes at the removal, and
// the new listener answers to its own id and owner only.
TEST(CallbackList, AReusedEntryKeepsNothingOfItsLastListener) {
    CallbackList<> list;
    auto held = std::make_shared<int>(0);
    int window = 0, other = 0;
    int old = list.Add([held] { ++*held; }, &window);
    list.RemoveOwner(&window);
    EXPECT_EQ(held.use_count(), 1);
    int calls = 0;
    int fresh = list.Add([&] { ++calls; }, &other);
    list.Remove(old);
    list.RemoveOwner(&window);
    list.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*held, 0);
    list.Remove(fresh);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
