#include <gtest/gtest.h>

#include <string>

#include "support/GoodsDrop.h"

namespace {

struct Layout {
    const char* factory;
    const char* kind;
    const char* goods;
};

class GoodsToCollectorTest : public ::testing::TestWithParam<Layout> {};

TEST_P(GoodsToCollectorTest, EveryGoodFromEveryFloorReachesTheCollector) {
    engine::HeadlessOptions options;
    options.resources = BARNSTACK_TEST_RESOURCES;
    engine::HeadlessPlatform platform(options);
    GoodsDrop drop(platform);
    GoodsDrop::Result result = drop.Run(GetParam().factory, GetParam().kind, GetParam().goods, 15);  // the top floor is 24 units up the chute
    EXPECT_EQ(result.dropped, 10);
    EXPECT_EQ(result.collected, result.dropped);
}

INSTANTIATE_TEST_SUITE_P(Factories, GoodsToCollectorTest,
                         ::testing::Values(Layout{"Factory_1_1", "Chicken", "Egg_1"},
                                           Layout{"Factory_1_2", "Cow", "Milk_1"},
                                           Layout{"Factory_1_3", "Sheep", "Wool_1"}),
                         [](const auto& info) { return std::string(info.param.factory); });

}  // namespace
