/*
 * Drives LocalSave against an in-memory settings store: typed values, enumeration keys, lists kept
 * as JSON text, and the behaviour when no store is set. Values go in through LocalSave and come
 * back through it or straight from `store`, so the tests fix the stored form as well as the
 * returned one. `ring` and Errors() show whether a call logged, which is how a quiet default is
 * told from a failed read. The two Serialization tests at the end convert maps to JSON and back
 * and use no store.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/MemoryStoreTest.h"

#include "frame/save/LocalSave.h"
#include "platform/core/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/core/RingLogSink.h"
#include "platform/core/Services.h"

// The member names double as save keys in EnumerationKeysAreMemberNames, so renaming one changes
// the key expected there.
enum class SaveTaskType : int { Nothing = 0, SignInDay = 1, GradeNum = 2 };
BS_ENUM_NAMES(SaveTaskType, Nothing, SignInDay, GradeNum);

namespace {

// List element with its own JSON mapping. The defaulted comparison lets a whole vector be checked
// at once, and the mapping macro has to stay in the namespace of Row, because the JSON library
// finds the conversion functions through the type's namespace.
struct Row {
    int id = 0;
    std::string name;
    friend bool operator==(const Row&, const Row&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Row, id, name)

using LocalSaveTest = MemoryStoreTest;

TEST_F(LocalSaveTest, ValuesRoundTripAndMissingKeysGiveTheDefault) {
    EXPECT_EQ(LocalSave::GetInt("Grade", 1), 1);
    EXPECT_EQ(LocalSave::GetString("Gold", "0"), "0");
    EXPECT_EQ(LocalSave::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_FALSE(LocalSave::HasKey("Grade"));

    LocalSave::SetInt("Grade", 7);
    LocalSave::SetString("Gold", "1234567");
    LocalSave::SetFloat("Volume", 0.25f);
    EXPECT_EQ(LocalSave::GetInt("Grade", 1), 7);
    EXPECT_EQ(LocalSave::GetString("Gold", "0"), "1234567");
    EXPECT_EQ(LocalSave::GetFloat("Volume"), 0.25f);
    EXPECT_TRUE(LocalSave::HasKey("Grade"));
    // Reads past LocalSave to show that the key reaches the store unchanged, with no prefix.
    EXPECT_EQ(store.GetInt("Grade"), 7);

    LocalSave::SaveAll();
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("Gold"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(LocalSaveTest, BoolIsTrueOnlyForAStoredOne) {
    struct Case {
        const char* what;
        int stored;  // -1: key missing
        bool defaultValue;
        bool expected;
    };
    // The default counts when the key is missing. Once something is stored it is ignored: 0 and 2
    // both read as false although the default is true.
    const Case cases[] = {
        {"missing, default true", -1, true, true},
        {"missing, default false", -1, false, false},
        {"stored 1", 1, false, true},
        {"stored 0", 0, true, false},
        {"stored 2", 2, true, false},
    };
    for (const auto& c : cases) {
        // Emptied for each row, otherwise a "missing" row would find the value left by the one
        // before.
        store.DeleteAll();
        if (c.stored >= 0) store.SetInt("OpenMusic", c.stored);
        EXPECT_EQ(LocalSave::GetBool("OpenMusic", c.defaultValue), c.expected) << c.what;
    }
    LocalSave::SetBool("OpenMusic", false);
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
    // The default of 9 tells a written 0 apart from a key that was never written.
    EXPECT_EQ(store.GetInt("OpenMusic", 9), 0);
    LocalSave::SetBool("OpenMusic", true);
    EXPECT_EQ(store.GetInt("OpenMusic"), 1);
}

TEST_F(LocalSaveTest, EnumerationKeysAreMemberNames) {
    LocalSave::SetInt(SaveTaskType::SignInDay, 3);
    EXPECT_EQ(LocalSave::GetInt("SignInDay"), 3);
    LocalSave::SetInt("GradeNum", 5);
    EXPECT_EQ(LocalSave::GetInt(SaveTaskType::GradeNum), 5);
    EXPECT_EQ(LocalSave::GetInt(SaveTaskType::Nothing, -1), -1);
    // 9 is no member, so there is no name to use and the key becomes the number's text.
    LocalSave::SetInt(static_cast<SaveTaskType>(9), 1);
    EXPECT_TRUE(LocalSave::HasKey("9"));
}

TEST_F(LocalSaveTest, ListsRoundTripAsTargetWrappers) {
    LocalSave::SetList<int>("Cards", {3, 1, 2});
    EXPECT_EQ(LocalSave::GetString("Cards"), R"({"target":[3,1,2]})");
    EXPECT_EQ(LocalSave::GetList<int>("Cards"), (std::vector<int>{3, 1, 2}));

    // The quotes inside the second name check that text is escaped on the way in and restored on
    // the way out.
    std::vector<Row> rows{{1, "egg"}, {2, "wool \"fine\""}};
    LocalSave::SetList("Rows", rows);
    EXPECT_EQ(LocalSave::GetList<Row>("Rows"), rows);

    // A stored empty list and a missing key both read as empty, and the error count below shows
    // that neither is treated as a failure.
    LocalSave::SetList<double>("Empty", {});
    EXPECT_TRUE(LocalSave::GetList<double>("Empty").empty());
    EXPECT_TRUE(LocalSave::GetList<double>("Missing").empty());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(LocalSaveTest, TextThatIsNoListGivesAnEmptyListAndAnError) {
    // Each text fails at another point: no JSON at all, an element of the wrong type, no "target",
    // an array at the top, and a "target" that is no array. The second one shows that a partly
    // readable list gives nothing, not its good elements.
    const char* bad[] = {"not json", R"({"target":[1,"two"]})", R"({"other":[1]})", R"([1,2])",
                         R"({"target":3})"};
    for (const char* text : bad) {
        // Cleared so that the message found below comes from this text and not from an earlier
        // one.
        ring.Clear();
        LocalSave::SetString("Cards", text);
        EXPECT_TRUE(LocalSave::GetList<int>("Cards").empty()) << text;
        EXPECT_TRUE(ring.Contains("error LocalSave GetList Cards", engine::LogLevel::Error)) << text;
    }
}

TEST_F(LocalSaveTest, WithoutAStoreEveryCallLogsAndReadsDefaults) {
    engine::Services::Get().store = nullptr;
    LocalSave::SetInt("Grade", 3);
    LocalSave::SetBool("OpenMusic", false);
    LocalSave::SetList<int>("Cards", {1});
    LocalSave::DeleteAll();
    LocalSave::SaveAll();
    EXPECT_EQ(LocalSave::GetInt("Grade", 1), 1);
    EXPECT_TRUE(LocalSave::GetBool("OpenMusic", true));
    EXPECT_EQ(LocalSave::GetString("Gold", "0"), "0");
    EXPECT_EQ(LocalSave::GetFloat("Volume", 2.0f), 2.0f);
    EXPECT_FALSE(LocalSave::HasKey("Grade"));
    EXPECT_TRUE(LocalSave::GetList<int>("Cards").empty());
    // One error for each call above: five that write, delete or save, and six that read. A call
    // built on another must therefore not log twice.
    EXPECT_EQ(Errors(), 11u);
    EXPECT_TRUE(ring.Contains("error LocalSave SetInt Grade: no store", engine::LogLevel::Error));
}

TEST(SerializationTest, MapsRoundTripAsKeysAndValues) {
    // std::map orders its keys, so "a" comes first in the JSON although "b" was given first.
    Serialization<std::string, int> out(std::map<std::string, int>{{"b", 2}, {"a", 1}});
    nlohmann::json j = out;
    EXPECT_EQ(j.dump(), R"({"keys":["a","b"],"values":[1,2]})");
    auto back = j.get<Serialization<std::string, int>>();
    EXPECT_EQ(back.ToDictionary(), out.ToDictionary());
}

TEST(SerializationTest, MapRebuildKeepsPairedEntriesAndFirstOfRepeatedKeys) {
    engine::RingLogSink ring;
    engine::Log::AddSink(&ring);
    auto longer =
        nlohmann::json::parse(R"({"keys":[1,2,3],"values":[10,20]})").get<Serialization<int, int>>();
    auto repeated =
        nlohmann::json::parse(R"({"keys":[1,1],"values":[10,20]})").get<Serialization<int, int>>();
    // The sink is a local object and has to be taken off the log before it goes out of scope. Both
    // conversions lie between adding and removing it, so the single error counted below is the sum
    // for the two.
    engine::Log::RemoveSink(&ring);
    EXPECT_EQ(longer.ToDictionary(), (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(repeated.ToDictionary(), (std::map<int, int>{{1, 10}}));
    EXPECT_EQ(ring.CountAtLevel(engine::LogLevel::Error), 1u);
}

}  // namespace
