/*
 * Checks that replacing the save is put off: Request keeps an action, RunPending carries it out
 * later and returns true when the save was replaced. A refusal's message goes to the callback, a
 * success message waits for TakeNotice. The pending state sits behind static calls, so each test
 * has to use up what it requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/save/SaveReplacement.h"

namespace {

TEST(SaveReplacementTest, ARefusalGoesBackAndNothingRestarts) {
    EXPECT_FALSE(SaveReplacement::RunPending());
    int runs = 0;
    std::vector<std::string> refusals;
    // Replaced before it can run, so neither its message nor its null callback is used.
    SaveReplacement::Request([] { return LocalSave::SaveResult{false, "first"}; }, nullptr);
    // Only the newest request of a frame runs.
    SaveReplacement::Request(
        [&runs] {
            ++runs;
            return LocalSave::SaveResult{false, "No good backup to restore"};
        },
        [&refusals](const std::string& m) { refusals.push_back(m); });
    EXPECT_TRUE(SaveReplacement::Pending());
    EXPECT_FALSE(SaveReplacement::RunPending());
    // The refused request was used up by the call before, so runs stays at 1.
    EXPECT_FALSE(SaveReplacement::RunPending());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(refusals, std::vector<std::string>{"No good backup to restore"});
    EXPECT_EQ(SaveReplacement::TakeNotice(), "");
}

TEST(SaveReplacementTest, AReplacedSaveRestartsAndIsToldOnce) {
    bool refused = false;
    SaveReplacement::Request(
        [] {
            return LocalSave::SaveResult{true, "Save imported"};
        },
        [&refused](const std::string&) { refused = true; });
    EXPECT_TRUE(SaveReplacement::RunPending());
    EXPECT_FALSE(SaveReplacement::Pending());
    EXPECT_FALSE(refused);
    EXPECT_EQ(SaveReplacement::TakeNotice(), "Save imported");
    // Taking the notice clears it.
    EXPECT_EQ(SaveReplacement::TakeNotice(), "");
}

}  // namespace
