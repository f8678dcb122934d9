/*
 * Holds the in-memory and SQLite stores to the same contract through the ISettingsStore interface.
 * Each test writes through Store(), calls Reopen() to end the frame, and reads the values back.
 * For SQLite that passes through the file; the memory store is kept, as a new one would be empty.
 * Test values are picked where conversion or text handling could go wrong, and defaults differ
 * from the stored values so that a lost key shows.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/StoreTempDir.h"

using namespace engine;

namespace {

enum class Backend { Memory, Sqlite };

// Serves both as the test name suffix and as the text printed for the parameter in failure
// messages.
const char* Name(Backend backend) { return backend == Backend::Memory ? "Memory" : "Sqlite"; }
void PrintTo(Backend backend, std::ostream* out) { *out << Name(backend); }

// Runs every case on both backends; for the save file Reopen() closes it and reads it back from disk.
class StoreBackend : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store_ = Make(); }

    std::unique_ptr<ISettingsStore> Make() const {
        if (GetParam() == Backend::Memory) return std::make_unique<MemorySettingsStore>();
        return std::make_unique<SqliteSettingsStore>(dir_.File("save.db"));
    }

    ISettingsStore& Reopen() {
        // Ends the frame on both backends, so pending writes are applied even where nothing is
        // reopened.
        store_->CommitFrame();
        if (GetParam() == Backend::Sqlite) {
            // Closes the old store before the new one opens the same file. Assigning Make()
            // directly would have both open at once. References obtained earlier dangle after
            // this, so tests use the returned one or call Store() again.
            store_.reset();
            store_ = Make();
        }
        return *store_;
    }

    ISettingsStore& Store() { return *store_; }

private:
    StoreTempDir dir_;
    // Declared after dir_ and so destroyed before it: the save file is closed while its folder
    // object still exists.
    std::unique_ptr<ISettingsStore> store_;
};

TEST_P(StoreBackend, IntsRoundTrip) {
    // Includes both ends of the int range, and 0, which only the default of 7 tells apart from a
    // missing key.
    const std::vector<int> values = {0, 1, -1, 100, INT_MAX, INT_MIN};
    for (std::size_t i = 0; i < values.size(); ++i) Store().SetInt("int" + std::to_string(i), values[i]);
    ISettingsStore& store = Reopen();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), values[i]);
}

TEST_P(StoreBackend, FloatsRoundTripBitForBit) {
    // Edge cases of the format: negative zero, a value near the lowest float, the smallest
    // denormal and infinity. 16777217 is 2^24 + 1, which a float cannot hold, so it is already
    // 16777216 before it is stored.
    const std::vector<float> values = {0.0f, -0.0f, 0.1f, -3.4e38f, 1e-45f, 16777217.0f, INFINITY};
    for (std::size_t i = 0; i < values.size(); ++i) Store().SetFloat("float" + std::to_string(i), values[i]);
    ISettingsStore& store = Reopen();
    for (std::size_t i = 0; i < values.size(); ++i) {
        float read = store.GetFloat("float" + std::to_string(i), 7.0f);
        // Compares bits because -0.0f == 0.0f is true, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i])) << values[i];
    }
}

TEST_P(StoreBackend, StringsRoundTrip) {
    // The empty string must stay distinct from a missing key, and long digits must not turn into a
    // number. The explicit length 10 keeps the part after the nul, where a plain C string would
    // end.
    const std::vector<std::string> values = {"",
                                             "0",
                                             "123456789012345678901234567890",
                                             "Ünïcødé 🐄",
                                             "it's'); DROP TABLE settings; --",
                                             std::string("nul\0inside", 10),
                                             std::string(100000, 'x')};
    for (std::size_t i = 0; i < values.size(); ++i) Store().SetString("text" + std::to_string(i), values[i]);
    ISettingsStore& store = Reopen();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(store.HasKey("text" + std::to_string(i)));
        EXPECT_EQ(store.GetString("text" + std::to_string(i), "default"), values[i]);
    }
}

TEST_P(StoreBackend, MissingKeyGivesTheCallersDefault) {
    // Nothing was written, so this also covers opening a store that has no data.
    ISettingsStore& store = Reopen();
    EXPECT_FALSE(store.HasKey("Gold"));
    EXPECT_EQ(store.GetInt("Grade", 1), 1);
    EXPECT_EQ(store.GetFloat("Speed", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("Gold", "0"), "0");
}

TEST_P(StoreBackend, ReadWithAnotherTypeGivesTheDefaultAndWritesReplaceTheType) {
    Store().SetInt("asInt", 5);
    Store().SetFloat("asFloat", 1.5f);
    Store().SetString("asText", "12");
    Store().SetInt("retyped", 3);
    Store().SetString("retyped", "now text");
    ISettingsStore& store = Reopen();
    // Reads never convert: an int is not widened to a float, and the text "12" is not parsed. A
    // type mismatch acts like a missing key.
    EXPECT_EQ(store.GetFloat("asInt", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("asInt", "d"), "d");
    EXPECT_EQ(store.GetInt("asFloat", -1), -1);
    EXPECT_EQ(store.GetString("asFloat", "d"), "d");
    EXPECT_EQ(store.GetInt("asText", -1), -1);
    EXPECT_EQ(store.GetFloat("asText", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("retyped", -1), -1);
    EXPECT_EQ(store.GetString("retyped"), "now text");
}

TEST_P(StoreBackend, LastWriteOfAFrameWins) {
    // All four calls fall in one frame, so the delete must not win over the write that follows it.
    Store().SetInt("Grade", 1);
    Store().SetInt("Grade", 2);
    Store().DeleteKey("Grade");
    Store().SetInt("Grade", 3);
    EXPECT_EQ(Reopen().GetInt("Grade"), 3);
}

TEST_P(StoreBackend, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetString("b", "two");
    Store().SetFloat("c", 3.0f);
    // Reopening first makes this a delete of a committed key and not just of a pending write.
    Reopen().DeleteKey("b");
    Store().DeleteKey("never there");
    ISettingsStore& afterDelete = Reopen();
    EXPECT_TRUE(afterDelete.HasKey("a"));
    EXPECT_FALSE(afterDelete.HasKey("b"));
    EXPECT_EQ(afterDelete.GetString("b", "gone"), "gone");
    EXPECT_TRUE(afterDelete.HasKey("c"));

    // Clearing and writing share a frame, and order matters: the keys from before must go, while
    // "d", set afterwards, must survive.
    afterDelete.DeleteAll();
    afterDelete.SetInt("d", 4);
    ISettingsStore& afterClear = Reopen();
    EXPECT_FALSE(afterClear.HasKey("a"));
    EXPECT_FALSE(afterClear.HasKey("c"));
    EXPECT_EQ(afterClear.GetInt("d"), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreBackend, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
