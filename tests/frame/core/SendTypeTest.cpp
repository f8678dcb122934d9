/*
 * Checks the table behind the SendType enum in both directions, from value to text and from text
 * to value. EnumName and EnumKey give the text, and ParseEnum and TryParseEnum read it back. They
 * differ on bad input: TryParseEnum answers nullopt, while ParseEnum logs an error and falls back
 * to a value.
 */
#include <gtest/gtest.h>

#include "frame/core/SendType.h"
#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"

namespace {

TEST(SendTypeTest, EveryIdFromOneToSeventyFourHasItsName) {
    const auto& values = EnumNameTable<SendType>::values;
    ASSERT_EQ(values.size(), 74u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(static_cast<int>(values[i]), static_cast<int>(i) + 1);
        EXPECT_EQ(ParseEnum<SendType>(EnumName(values[i])), values[i]);
    }
    EXPECT_EQ(EnumName(SendType::TimeUpdate), "TimeUpdate");
    EXPECT_EQ(EnumName(SendType::GoldChange), "GoldChange");
    EXPECT_EQ(EnumName(SendType::FactoryChangeComplete), "FactoryChangeComplete");
    EXPECT_EQ(EnumName(SendType::AudioSettingsChange), "AudioSettingsChange");
}

TEST(SendTypeTest, UnnamedValuesAndBadTexts) {
    EXPECT_EQ(EnumName(static_cast<SendType>(0)), "");
    EXPECT_EQ(EnumKey(static_cast<SendType>(99)), "99");
    EXPECT_EQ(EnumKey(SendType::SaveGame), "SaveGame");
    EXPECT_EQ(TryParseEnum<SendType>(" SaveGame "), SendType::SaveGame);
    // Text made of digits is read as an id, so this line also pins SaveGame to 44; moving it in
    // the enum breaks the test.
    EXPECT_EQ(TryParseEnum<SendType>("44"), SendType::SaveGame);
    EXPECT_EQ(TryParseEnum<SendType>("savegame"), std::nullopt);
    EXPECT_EQ(TryParseEnum<SendType>(""), std::nullopt);
    EXPECT_EQ(TryParseEnum<SendType>("4x"), std::nullopt);

    engine::RingLogSink ring;
    // The ring lives on this stack frame, so it has to leave the log before the test returns.
    engine::Log::AddSink(&ring);
    EXPECT_EQ(ParseEnum<SendType>("NoSuchMessage"), SendType::TimeUpdate);
    engine::Log::RemoveSink(&ring);
    EXPECT_TRUE(ring.Contains("NoSuchMessage", engine::LogLevel::Error));
}

}  // namespace
