/*
 * Drops goods inside twelve factories, four for each of three kinds, on a headless engine and
 * checks that every dropped good arrives at the collector. A `Layout` row picks the factory and
 * its first card, a lambda turns a floor into a goods name, and `GoodsDrop` returns the two counts
 * that are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GoodsDrop.h"

namespace {

constexpr int kCards = 32;

// Each factory's floors drop ten consecutive cards starting at `firstCard`, so the four
// factories of a kind between them drop every goods template of that kind.
struct Layout {
    const char* factory;
    const char* kind;
    const char* product;
    int firstCard;
};

class GoodsToCollectorTest : public ::testing::TestWithParam<Layout> {};

TEST_P(GoodsToCollectorTest, EveryGoodFromEveryFloorReachesTheCollector) {
    engine::HeadlessOptions options;
    options.resources = BARNSTACK_TEST_RESOURCES;
    engine::HeadlessPlatform platform(options);
    GoodsDrop drop(platform);
    const Layout& layout = GetParam();
    // The range wraps: with `firstCard` 31, floor 1 gives 31 % 32 + 1 = 32 and floor 2 gives 32 %
    // 32 + 1 = 1. Taking one off before the modulo and adding it after keeps the card in 1..32.
    auto goods = [&layout](int floor) {
        return std::string(layout.product) + "_" +
               std::to_string((layout.firstCard - 1 + floor) % kCards + 1);
    };
    GoodsDrop::Result result =
        drop.Run(layout.factory, layout.kind, goods, 17);  // the top floor is 25 units up the chute
    EXPECT_EQ(result.dropped, 10) << "every goods template loads with a body and a collider";
    // Compared with `dropped` and not with 10, so a template that fails to load is reported by the
    // line above alone.
    EXPECT_EQ(result.collected, result.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Factories, GoodsToCollectorTest,
    ::testing::Values(Layout{"Factory_1_1", "Chicken", "Egg", 1}, Layout{"Factory_2_1", "Chicken", "Egg", 11},
                      Layout{"Factory_3_1", "Chicken", "Egg", 21},
                      Layout{"Factory_4_1", "Chicken", "Egg", 31}, Layout{"Factory_1_2", "Cow", "Milk", 1},
                      Layout{"Factory_2_2", "Cow", "Milk", 11}, Layout{"Factory_3_2", "Cow", "Milk", 21},
                      Layout{"Factory_4_2", "Cow", "Milk", 31}, Layout{"Factory_1_3", "Sheep", "Wool", 1},
                      Layout{"Factory_2_3", "Sheep", "Wool", 11}, Layout{"Factory_3_3", "Sheep", "Wool", 21},
                      Layout{"Factory_4_3", "Sheep", "Wool", 31}),
    [](const auto& info) { return std::string(info.param.factory); });

}  // namespace
