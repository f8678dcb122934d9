/*
 * Follows products from the moment an animal makes them, along the conveyor, to the coins paid on
 * arrival. Floor::Update, reached through Tick, both starts products and moves those under way,
 * and an arrived item goes back to idle in its factory's pool for reuse. The tests either let a
 * floor produce by itself or remove its animal and place items by hand, so that nothing else is on
 * the conveyor. Boot is left to each test because bonuses have to be set before it.
 */
#include "economy/FloorWorld.h"
#include "economy/ProductInfo.h"

// Floor 1 (factory 1, the current one) and floor 11 (factory 2) are built at level 1: gain
// 20 and 2e11, a product every 0.5 s, one second on the conveyor.
class Production : public FloorWorld {
protected:
    void SetUp() override {
        for (int id : {1, 11}) {
            int factory = Row(id).Factory;
            // Level and card are both needed: a floor without an animal starts no products.
            store.SetInt("FLOOR_LEVEL_" + std::to_string(id) + "_" + std::to_string(factory), 1);
            store.SetInt("FLOOR_CARD_ID_" + std::to_string(id) + "_" + std::to_string(factory), 1);
        }
    }
    // Puts a product on the floor's conveyor that has already travelled `travelled` seconds.
    ProductInfo* Place(FloorInfo& floor, float travelled) {
        ProductInfo* p = floor.FactoryInfo->GetProductInfo();
        p->SetData(&floor);
        // Set after the item is bound to its floor. Adding it to the conveyor keeps the value, so
        // the next frame continues from there.
        p->curTime = travelled;
        floor.AddProductInfo(p);
        return p;
    }
};

TEST_F(Production, AFrameLongerThanTheProductTimeStartsOnlyOneProduct) {
    Boot();
    FloorInfo& floor = Floor(1);
    posts.clear();
    // Twice the product time, yet one product is started and the rest of the frame doesn't make a
    // second.
    Tick(floor, 1.0f);
    EXPECT_EQ(Count(SendType::AddAchievement), 1);
    EXPECT_EQ(Factory(1).TotalProductList().size(), 1u);
    // The product started in this frame moved in it too and arrived after one second.
    EXPECT_EQ(Count(SendType::ProductMoveComplete), 1);
    EXPECT_EQ(Count(SendType::FloorEarnCoin), 1);
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 20);
    EXPECT_TRUE(floor.ProductInfoList().empty());
}

TEST_F(Production, RemovingTheAnimalStopsNewProductsButTheConveyorStillPays) {
    Boot();
    FloorInfo& floor = Floor(1);
    Tick(floor, 0.25f);
    // The two frames add up to the product time of 0.5 seconds, so one product is on its way when
    // the animal leaves.
    Tick(floor, 0.25f);
    ASSERT_EQ(floor.ProductInfoList().size(), 1u);
    floor.SetCardID(0);
    // Two seconds: enough for the trip and for four more products if the floor still made them.
    // The pool staying at one item shows that it didn't.
    for (int i = 0; i < 8; ++i) Tick(floor, 0.25f);
    EXPECT_TRUE(floor.ProductInfoList().empty());
    EXPECT_EQ(Factory(1).TotalProductList().size(), 1u);
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 20);
}

TEST_F(Production, ConveyorResearchAndSpeedBoostShortenTheTrip) {
    BonusChannels::SetUpgradeProfit(
        [](ProfitType t) { return t == ProfitType::ConveyorSpeed ? 1.0f : 0.0f; });
    Boot();
    FloorInfo& floor = Floor(1);
    floor.SetCardID(0);
    ProductInfo* p = Place(floor, 0);
    Tick(floor, 0.25f);
    // Research of 1.0 doubles the conveyor speed, so the trip takes 0.5 seconds and 0.25 is half
    // of it.
    EXPECT_FLOAT_EQ(p->Progress, 0.5f);
    Tick(floor, 0.25f);
    EXPECT_EQ(Count(SendType::ProductMoveComplete), 1);

    ProductInfo* fast = Place(floor, 0);
    // A speed of 2 * 3 cuts the trip to about 0.167 seconds. After 0.16 the item is at 0.96 and
    // still in use; another 0.01 takes it past the end.
    Tick(floor, 0.16f, 3);
    EXPECT_EQ(fast->State, ItemState::InUse);
    Tick(floor, 0.01f, 3);
    EXPECT_EQ(fast->State, ItemState::None);
    EXPECT_EQ(Count(SendType::ProductMoveComplete), 2);
}

TEST_F(Production, TwoArrivalsInOneFrameBothPayAndTheProductBehindStillMoves) {
    Boot();
    FloorInfo& floor = Floor(1);
    floor.SetCardID(0);
    // After a frame of 0.5 seconds the first item stands at 1.25 and the second at exactly 1.0,
    // which also counts as arrived. Both leave the list during the same pass, and the third must
    // not be skipped because of it.
    Place(floor, 0.75f);
    Place(floor, 0.5f);
    ProductInfo* third = Place(floor, 0);
    std::vector<std::string> arrived;
    Send::RegisterMsg(SendType::ProductMoveComplete, &arrived,
                      [&](const MsgArgs& objs) { arrived.push_back(objs.Get<std::string>(1)); });
    Tick(floor, 0.5f);
    EXPECT_EQ(arrived, (std::vector<std::string>{"Product_0", "Product_1"}));
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 40);
    ASSERT_EQ(floor.ProductInfoList().size(), 1u);
    EXPECT_EQ(floor.ProductInfoList()[0], third);
    EXPECT_FLOAT_EQ(third->Progress, 0.5f);
}

TEST_F(Production, AnArrivalOutsideTheCurrentFactoryPaysQuietly) {
    Boot();
    FloorInfo& floor = Floor(11);
    posts.clear();
    Tick(floor, 1.0f);
    // The coins go to the floor's own factory. Only the messages about earnings and product
    // changes are held back while factory 1 is the current one.
    EXPECT_DOUBLE_EQ(Factory(2).Coin(), 2e11);
    EXPECT_EQ(Count(SendType::ProductMoveComplete), 1);
    EXPECT_EQ(Count(SendType::FloorEarnCoin), 0);
    EXPECT_EQ(Count(SendType::ProductInfoChange), 0);
}

TEST_F(Production, ThePoolReusesTheFirstIdleItem) {
    Boot();
    FloorInfo& floor = Floor(1);
    floor.SetCardID(0);
    // Ten items in use at once force the pool to grow to ten. After they arrive, the next product
    // must take the first of them instead of adding an eleventh.
    for (int i = 0; i < 10; ++i) Place(floor, 0);
    Tick(floor, 1.0f);
    ASSERT_TRUE(floor.ProductInfoList().empty());
    floor.Produce();
    const auto& pool = Factory(1).TotalProductList();
    EXPECT_EQ(pool.size(), 10u);
    ASSERT_EQ(floor.ProductInfoList().size(), 1u);
    EXPECT_EQ(floor.ProductInfoList()[0], pool[0].get());
    EXPECT_EQ(pool[0]->SID, "Product_0");
    EXPECT_EQ(pool[0]->State, ItemState::InUse);
}

TEST_F(Production, LockedAndIdleItemsDoNothing) {
    Boot();
    FloorInfo& locked = Floor(2);
    Tick(locked, 5.0f);
    EXPECT_TRUE(locked.ProductInfoList().empty());
    // This item was never given a floor, so Update has to stop at its idle state before it needs
    // one.
    ProductInfo idle("Product_x");
    idle.Update(1);
    EXPECT_EQ(idle.State, ItemState::None);
    EXPECT_DOUBLE_EQ(Factory(1).Coin(), 0);
}
