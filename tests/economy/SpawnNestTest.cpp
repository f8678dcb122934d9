/*
 * Tests where animals come from and how they combine: nests that gather products until a card
 * hatches, and the rule that merges, swaps or moves two cards. A factory fills one nest at a time,
 * and each product counts through AddSpawnProgress; a full nest passes the turn to the next empty
 * one. Merging returns its results through two setters and posts AnimalMerge, which lets a factory
 * with full nests start gathering again. A merged card that is higher than the factory's newest
 * one also pays a reward and is shown. Tests set up tables and saved floors before Start, which
 * reads them.
 */
#include <algorithm>

#include "EconomyWorld.h"
#include "economy/AnimalMergeMgr.h"
#include "economy/FloorInfo.h"
#include "economy/INewAnimalPort.h"
#include "economy/SpawnNestInfo.h"

namespace {

using Nests = EconomyWorld;

// Two slots that hold cards, as the floor and nest setters would.
struct Slots {
    int a = 0;
    int b = 0;
    bool fxA = false;
    bool fxB = false;
    void Merge(int first, int second) {
        a = first;
        b = second;
        AnimalMergeMgr::Instance().MergeAnimal(
            a, b, [this](int c, bool fx) { a = c, fxA = fx; }, [this](int c, bool fx) { b = c, fxB = fx; });
    }
};

TEST_F(Nests, ANewGameHasOneAnimalAndTheNextNestGathers) {
    StandardTables();
    Start();
    FactoryInfo& f = Factory(1);
    EXPECT_EQ(f.GetSpawnNestInfo(0)->CardID(), 1);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(f.GetSpawnNestInfo(i)->CardID(), 0);
    // The first empty nest gathers, and that is nest 1 because nest 0 begins with a card.
    EXPECT_EQ(f.CurSpawnNest(), f.GetSpawnNestInfo(1));
    // Valid indexes are 0 to 3; anything outside gives a null pointer.
    EXPECT_EQ(f.GetSpawnNestInfo(4), nullptr);
    EXPECT_EQ(f.GetSpawnNestInfo(-1), nullptr);
}

TEST_F(Nests, ANestHatchesAfterThirtySecondsOfProduction) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);
    StoreFloor(1, 2, 1, 1);  // one product a second in all
    Start();
    FactoryInfo& f = Factory(1);
    // The limit is a number of products, not seconds: 30 seconds at one product per second. The
    // 29th product must not hatch yet, and the 30th does.
    EXPECT_EQ(f.maxSpawnTime, 30);
    for (int i = 0; i < 29; ++i) f.AddSpawnProgress();
    EXPECT_EQ(f.GetSpawnNestInfo(1)->CardID(), 0);
    f.AddSpawnProgress();
    EXPECT_EQ(f.GetSpawnNestInfo(1)->CardID(), 1);
    EXPECT_EQ(store.GetInt("SPAWN_NEST_CARD_ID_1_1"), 1);
    // The turn passes on in the same call that hatches the card.
    EXPECT_EQ(f.CurSpawnNest(), f.GetSpawnNestInfo(2));
}

TEST_F(Nests, DoublingTheRateKeepsTheShareGathered) {
    StandardTables();
    StoreFloor(1, 1, 1, 1);
    StoreFloor(1, 2, 1, 1);
    // Built but without animals, so these two floors add nothing to the rate until they get cards
    // below.
    StoreFloor(1, 3, 1);
    StoreFloor(1, 4, 1);
    Start();
    FactoryInfo& f = Factory(1);
    for (int i = 0; i < 15; ++i) f.AddSpawnProgress();
    EXPECT_FLOAT_EQ(f.CurSpawnNest()->GetProgress(), 0.5f);
    f.GetFloorInfoFromID(3)->SetCardID(1);
    f.GetFloorInfoFromID(4)->SetCardID(1);
    // Two more animals make two products per second, so 30 seconds now need 60 products. The 15
    // gathered are scaled to 30, which keeps the nest half full instead of dropping it to a
    // quarter.
    f.RefreshSpawnTime();
    EXPECT_EQ(f.maxSpawnTime, 60);
    EXPECT_FLOAT_EQ(f.CurSpawnNest()->GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(f.CurSpawnNest()->curTime, 30);
}

TEST_F(Nests, WithoutProductionAWaitingProductHatchesAtOnce) {
    StandardTables();
    Start();
    FactoryInfo& f = Factory(1);
    // No animal works, so the limit is 0. Progress must still read 0 and not divide by it, and a
    // single product is enough to hatch.
    EXPECT_EQ(f.maxSpawnTime, 0);
    EXPECT_EQ(f.CurSpawnNest()->GetProgress(), 0);
    f.AddSpawnProgress();
    EXPECT_EQ(f.GetSpawnNestInfo(1)->CardID(), 1);
}

TEST_F(Nests, FullNestsGatherNothingUntilAMergeEmptiesOne) {
    StandardTables();
    Start();
    FactoryInfo& f = Factory(1);
    // With a limit of 0, each of these products hatches a nest, which fills 1, 2 and 3 next to the
    // card nest 0 began with.
    for (int i = 0; i < 3; ++i) f.AddSpawnProgress();
    SpawnNestInfo* last = f.CurSpawnNest();
    EXPECT_EQ(last, f.GetSpawnNestInfo(3));
    EXPECT_EQ(last->CardID(), 1);
    // With no empty nest left, the product changes nothing and the last nest stays the current
    // one.
    f.AddSpawnProgress();
    EXPECT_EQ(f.CurSpawnNest(), last);

    SpawnNestInfo* n0 = f.GetSpawnNestInfo(0);
    SpawnNestInfo* n1 = f.GetSpawnNestInfo(1);
    // Equal cards leave the first nest empty and put the next higher card in the second: 1 and 1
    // become 0 and 2.
    AnimalMergeMgr::Instance().MergeAnimal(
        1, 1, [n0](int c, bool) { n0->SetCardID(c); }, [n1](int c, bool) { n1->SetCardID(c); });
    EXPECT_EQ(n0->CardID(), 0);
    EXPECT_EQ(n1->CardID(), 2);
    EXPECT_EQ(f.CurSpawnNest(), n0);  // the answer to AnimalMerge
}

struct HatchCase {
    const char* name;
    std::vector<int> cards;  // floors 1..10 (0 = no card); -1 leaves the floor unbuilt
    int card;
};

TEST_F(Nests, TheHatchCardRewardsAFullSetOfDistinctAnimals) {
    // The lowest card on the floors hatches only if all ten floors are built, hold an animal above
    // card 1, and no card appears twice. The order doesn't matter, as the reversed set shows.
    // Otherwise card 1 hatches: with two of card 5 the lowest would be 2, but the result is 1.
    const HatchCase cases[] = {
        {"distinct 2..11", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2},
        {"distinct 4..13", {13, 12, 11, 10, 9, 8, 7, 6, 5, 4}, 4},
        {"two of card 5", {5, 5, 2, 3, 4, 6, 7, 8, 9, 10}, 1},
        {"a basic animal", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
        {"an empty floor", {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
        {"an unbuilt floor", {2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, 1},
    };
    StandardTables();
    for (const HatchCase& c : cases) {
        // -1 is stored as level 0 without a card, so an unbuilt floor differs from a built one
        // that is merely empty.
        for (int p = 1; p <= 10; ++p)
            StoreFloor(1, p, c.cards[p - 1] < 0 ? 0 : 1, std::max(c.cards[p - 1], 0));
        // Drops the objects of the previous case so that Start builds the factory from the floors
        // just stored.
        SingletonRegistry::ResetAll();
        Start();
        EXPECT_EQ(Factory(1).GetCurMinID(), c.card) << c.name;
    }
}

struct MergeCase {
    int factory;
    int from;
    int to;
    int fromAfter;
    int toAfter;
    bool fx;
};

TEST_F(Nests, TheMergeRule) {
    const MergeCase cases[] = {
        {1, 3, 3, 0, 4, true},       // equal below the cap: merge
        {1, 31, 31, 0, 32, true},    // the last merge reaches the cap
        {1, 32, 32, 32, 32, false},  // at the cap: nothing
        {1, 32, 5, 5, 32, false},    // different: swap
        {1, 5, 0, 0, 5, false},      // onto an empty floor: move
        {2, 3, 3, 3, 3, false},      // a cow map never merges
        {2, 3, 4, 4, 3, false},      // but swaps
    };
    StandardTables();
    Start();
    for (const MergeCase& c : cases) {
        // The rule follows the map of the current factory, so the same pair can merge in factory 1
        // and stay as it is in factory 2.
        Mgr().SetCurFactoryID(c.factory);
        // Created anew for each case, so the count of one below belongs to that case alone. The
        // post is expected even when neither card changes.
        PostLog posts{SendType::AnimalMerge};
        Slots s;
        s.Merge(c.from, c.to);
        EXPECT_EQ(s.a, c.fromAfter) << c.from << "->" << c.to;
        EXPECT_EQ(s.b, c.toAfter) << c.from << "->" << c.to;
        EXPECT_EQ(s.fxB, c.fx) << c.from << "->" << c.to;
        EXPECT_EQ(posts.Count(SendType::AnimalMerge), 1u);
    }
}

class RecordingNewAnimal : public INewAnimalPort {
public:
    void SetAnimalID(FactoryType type, int animalID, int reward) override {
        shown.push_back({type, animalID, reward});
    }
    std::vector<NewAnimalOffer> shown;
};

// The reward depends on passing the highest card so far, not on whether a card has been seen
// before.
TEST_F(Nests, ANewCardPaysTenDiamondsOnceAndIsShown) {
    StandardTables();
    Start();
    RecordingNewAnimal window;
    NewAnimalPort::Set(&window);
    analytics.Clear();
    Slots s;
    // 3 and 3 make 4, which becomes the newest card. It is saved, so the reward isn't paid again
    // after a restart.
    s.Merge(3, 3);
    EXPECT_EQ(Factory(1).NewAnimalID(), 4);
    EXPECT_EQ(store.GetInt("Factory_NEW_ANIMAL_ID1"), 4);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].factoryType, FactoryType::Chicken);
    EXPECT_EQ(window.shown[0].animalID, 4);
    EXPECT_EQ(window.shown[0].reward, 10);
    EXPECT_EQ(Events(), std::vector<std::string>{"design MergeID:0001:004"});
    s.Merge(2, 2);  // card 3 was never the newest, but is below it
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10);
    EXPECT_EQ(window.shown.size(), 1u);
}

TEST_F(Nests, AFactoryWithoutAMapRowStillPaysAndShowsAChicken) {
    StandardTables();
    TableRows::World(102, 7, 7);
    AddFactory(7, FactoryType::Sheep, false);
    Start();
    // The offer is kept even though this test sets no window, so it can be read from
    // NewAnimalPort::Last. The type falls back to Chicken although the factory was added as Sheep,
    // and without a map row the highest card is 0.
    Factory(7).CheckNewAnimal(2);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 10);
    ASSERT_NE(NewAnimalPort::Last(), nullptr);
    EXPECT_EQ(NewAnimalPort::Last()->factoryType, FactoryType::Chicken);
    EXPECT_EQ(NewAnimalPort::Last()->animalID, 2);
    EXPECT_EQ(Factory(7).GetMaxID(), 0);
}

TEST_F(Nests, NestCardsSurviveARestart) {
    StandardTables();
    Start();
    Factory(2).GetSpawnNestInfo(3)->SetCardID(7);
    EXPECT_EQ(store.GetInt("SPAWN_NEST_CARD_ID_2_3"), 7);
    // Destroys the live objects but keeps the store, which is what a restart leaves behind. The
    // card must come back from there, with no progress in its nest.
    SingletonRegistry::ResetAll();
    Start();
    EXPECT_EQ(Factory(2).GetSpawnNestInfo(3)->CardID(), 7);
    EXPECT_EQ(Factory(2).GetSpawnNestInfo(3)->GetProgress(), 0);
}

}  // namespace
