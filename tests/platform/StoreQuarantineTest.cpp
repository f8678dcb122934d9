/*
 * Pins down how a broken save is set aside: the copy's name, what happens to its journal and to
 * earlier copies, and the form of the time stamp in the name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/SaveFileQuarantine.h"
#include "platform/StoreTempDir.h"

using namespace engine;

TEST(StoreQuarantine, KeepsACopyBesideTheFileNeverReplacingAnEarlierOneAndTakesTheJournalAlong) {
    StoreTempDir dir;
    std::string path = dir.File("save.db");
    StoreTempDir::Write(path, "second broken save");
    StoreTempDir::Write(path + "-wal", "its journal");
    StoreTempDir::Write(path + ".corrupt-20250101T000000Z", "first broken save");

    // The stamp equals that of the copy already there, which forces the name clash and the "-2"
    // suffix.
    std::optional<std::string> aside = SaveFileQuarantine::KeepAside(path, "20250101T000000Z");

    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, path + ".corrupt-20250101T000000Z-2");
    EXPECT_EQ(StoreTempDir::Read(path + ".corrupt-20250101T000000Z"), "first broken save");
    EXPECT_EQ(StoreTempDir::Read(*aside), "second broken save");
    EXPECT_EQ(StoreTempDir::Read(*aside + "-wal"), "its journal");
    EXPECT_EQ(StoreTempDir::Read(path), "second broken save");  // until a restored one replaces it
    // The journal is moved rather than copied, unlike the save itself.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(StoreQuarantine, StampIsUtcAndSafeInFileNames) {
    std::string stamp = SaveFileQuarantine::UtcStamp();
    // Eight date digits, T, six time digits and Z, as in 20250101T000000Z, make 16.
    ASSERT_EQ(stamp.size(), 16u);
    EXPECT_EQ(stamp[8], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
    EXPECT_EQ(stamp.find_first_not_of("0123456789TZ"), std::string::npos);
}
