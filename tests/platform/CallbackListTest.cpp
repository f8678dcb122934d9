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

}  // namespace
