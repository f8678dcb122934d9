/*
 * Checks how message arguments are packed into typed values and read back by position. WithArgs
 * does the packing and hands the resulting MsgArgs to a lambda, where the reads and their checks
 * take place. A read with the wrong type or position gives a default value and logs one error, so
 * each test also compares the error count with the number of reads meant to fail. Strings, vectors
 * and pointers are read from the sender's own data.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/core/MsgArgs.h"
#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"
#include "platform/core/Vec3.h"

enum class PayloadColor : int { Red = 0, Green = 1, Blue = 2 };
BS_ENUM_NAMES(PayloadColor, Red, Green, Blue);
// Has the same underlying type as PayloadColor, so only the type recorded in the payload can tell
// the two apart.
enum class PayloadShape : int { Round = 0, Square = 1 };
BS_ENUM_NAMES(PayloadShape, Round, Square);

namespace {

struct Model {
    int id = 0;
};
struct OtherModel {};

// Builds a payload the way Send::SendMsg does and hands it to a reader.
template <typename F, typename... A>
void WithArgs(F&& read, const A&... args) {
    // The packed values live until read returns, so a reader must not keep objs. Standard C++ has
    // no zero-length array, so the empty payload has to be tested with a MsgArgs built directly.
    const MsgValue values[] = {MsgValue::From(args)...};
    read(MsgArgs(SendType::GoldChange, values));
}

class SendPayloadTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::AddSink(&ring); }
    // The log was given the address of a member, so the sink has to be removed before the fixture
    // is destroyed.
    void TearDown() override { engine::Log::RemoveSink(&ring); }
    std::size_t Errors() const { return ring.CountAtLevel(engine::LogLevel::Error); }

    engine::RingLogSink ring;
};

TEST_F(SendPayloadTest, NumbersKeepTheirExactType) {
    // Needs more than 32 bits, so a detour through int would change it, just as 1e300 would not
    // survive one through float.
    std::int64_t seconds = 1'700'000'000'123;
    WithArgs(
        [](const MsgArgs& objs) {
            ASSERT_EQ(objs.Count(), 5u);
            EXPECT_TRUE(objs.Get<bool>(0));
            EXPECT_EQ(objs.Get<int>(1), -7);
            EXPECT_EQ(objs.Get<std::int64_t>(2), 1'700'000'000'123);
            EXPECT_EQ(objs.Get<float>(3), 0.25f);
            EXPECT_EQ(objs.Get<double>(4), 1e300);
        },
        true, -7, seconds, 0.25f, 1e300);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SendPayloadTest, WrongTypeOrMissingPositionLogsAndReadsDefault) {
    WithArgs(
        [](const MsgArgs& objs) {
            EXPECT_EQ(objs.Get<double>(0), 0.0);
            EXPECT_EQ(objs.Get<int>(1), 0);
            // Even a lossless widening from int to 64 bits is refused; the type read must match
            // the type sent.
            EXPECT_EQ(objs.Get<std::int64_t>(0), 0);
            EXPECT_EQ(objs.Get<float>(1), 0.0f);
            EXPECT_EQ(objs.Get<bool>(0), false);
            EXPECT_EQ(objs.Get<std::string_view>(0), "");
            EXPECT_EQ(objs.Get<double>(2), 0.0);
            // Is reports a mismatch without logging, which is why nine checks leave seven errors.
            EXPECT_FALSE(objs.Is<double>(2));
            EXPECT_TRUE(objs.Is<double>(1));
        },
        5, 2.5);
    EXPECT_EQ(Errors(), 7u);
    EXPECT_TRUE(ring.Contains("error Send GoldChange objs[0]: int read as double", engine::LogLevel::Error));
    EXPECT_TRUE(ring.Contains("error Send GoldChange objs[2]: missing (2 given), read as double",
                              engine::LogLevel::Error));
}

TEST_F(SendPayloadTest, EmptyPayloadReadsDefaults) {
    MsgArgs empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Get<int>(0), 0);
    EXPECT_EQ(empty.Get<Model*>(0), nullptr);
    EXPECT_EQ(Errors(), 2u);
}

TEST_F(SendPayloadTest, StringsAreViewsOfTheSendersText) {
    std::string owned = "egg-12";
    std::string_view view = "milk";
    // A null text pointer is packed as empty text and is not an error.
    const char* none = nullptr;
    WithArgs(
        [&](const MsgArgs& objs) {
            // The same address proves that the view was not copied; reading as std::string makes a
            // copy of its own.
            EXPECT_EQ(objs.Get<std::string_view>(0).data(), owned.data());
            EXPECT_EQ(objs.Get<std::string>(0), "egg-12");
            EXPECT_EQ(objs.Get<std::string_view>(1), "milk");
            EXPECT_EQ(objs.Get<std::string_view>(2), "ShopWindow");
            EXPECT_EQ(objs.Get<std::string_view>(3), "");
        },
        owned, view, "ShopWindow", none);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SendPayloadTest, EnumerationsReadAsTheirTypeOrAsInt) {
    WithArgs(
        [](const MsgArgs& objs) {
            EXPECT_EQ(objs.GetEnum<PayloadColor>(0), PayloadColor::Blue);
            EXPECT_EQ(objs.Get<int>(0), 2);
            // A plain int may be read as an enumeration and an enumeration as int, so neither of
            // those reads logs.
            EXPECT_EQ(objs.Get<PayloadColor>(1), PayloadColor::Green);
            // The default is the enumerator with value 0. Blue is 2, which PayloadShape does not
            // have.
            EXPECT_EQ(objs.Get<PayloadShape>(0), PayloadShape::Round);
            EXPECT_EQ(objs.Get<double>(0), 0.0);
        },
        PayloadColor::Blue, 1);
    EXPECT_EQ(Errors(), 2u);
    EXPECT_TRUE(ring.Contains("objs[0]: PayloadColor read as PayloadShape", engine::LogLevel::Error));
}

TEST_F(SendPayloadTest, PointersReadOnlyAsTheirPointeeType) {
    Model model{42};
    const Model* constModel = &model;
    Model* nullModel = nullptr;
    WithArgs(
        [&](const MsgArgs& objs) {
            EXPECT_EQ(objs.Get<Model*>(0), &model);
            EXPECT_EQ(objs.Get<const Model*>(0), &model);
            EXPECT_EQ(objs.Get<const Model*>(1), &model);
            // A read may add const but not drop it, so a pointer sent as const Model* gives null
            // here and logs.
            EXPECT_EQ(objs.Get<Model*>(1), nullptr);
            EXPECT_EQ(objs.Get<OtherModel*>(0), nullptr);
            // A literal nullptr carries no pointee type, so it reads as null for this type without
            // an error.
            EXPECT_EQ(objs.Get<OtherModel*>(2), nullptr);
            EXPECT_EQ(objs.Get<Model*>(3), nullptr);
            // A typed null still remembers Model. The result is null either way, but this read
            // counts as the third error.
            EXPECT_EQ(objs.Get<OtherModel*>(3), nullptr);
        },
        &model, constModel, nullptr, nullModel);
    EXPECT_EQ(Errors(), 3u);
    // GCC spells an unnamed namespace as {anonymous}, so the expected text is tied to that
    // compiler.
    EXPECT_TRUE(ring.Contains("objs[1]: {anonymous}::Model const* read as {anonymous}::Model*",
                              engine::LogLevel::Error));
}

TEST_F(SendPayloadTest, VectorsAndObjectsAreReadFromTheSender) {
    std::vector<int> cards{1, 2, 4};
    engine::Vec3 position{1.5f, -2.0f, 3.0f};
    WithArgs(
        [&](const MsgArgs& objs) {
            auto view = objs.GetVector<int>(0);
            // The view points into the sender's vector, so it is valid only as long as cards is
            // neither destroyed nor reallocated.
            EXPECT_EQ(view.data(), cards.data());
            EXPECT_EQ(view.size(), 3u);
            EXPECT_TRUE(objs.GetVector<double>(0).empty());
            EXPECT_EQ(objs.Get<engine::Vec3>(1).x, 1.5f);
            EXPECT_EQ(objs.Get<engine::Vec3>(1).z, 3.0f);
            // A Vec3 is a single object and not a vector, so this is the second error, after the
            // mismatched element type above.
            EXPECT_TRUE(objs.GetVector<int>(1).empty());
        },
        cards, position);
    EXPECT_EQ(Errors(), 2u);
}

}  // namespace
