/*
 * Boots a game from saved keys, drags animals between nests, floors and bare screen points, and
 * checks the cards, the diamonds and what the scene shows. The table-driven tests work through the
 * text commands given to `Run`: one settles the result of each release, the other that different
 * parts of a floor accept a drop. The `MergeDragTest` cases also look at scene objects, for sprite
 * layers, the merge effect and the flight home. `Boot` comes first in each test, since the views
 * and card values read afterwards depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/ViewGame.h"
#include "economy/FactoryMgr.h"
#include "frame/present/ObjectPool.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "view/AnimalMergeInput.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryView.h"
#include "view/FactoryViewMgr.h"
#include "view/FloorView.h"
#include "view/SpawnCenterView.h"
#include "view/SpawnNestView.h"

namespace {

// Floors 1 and 2 of the first factory built; nests and floors hold the given cards.
ViewGame::Keys Yard(int nest0, int nest1, int floor1, int floor2 = 0) {
    // Nest 2 gets no key, and the cases below expect it to be empty. The last key acts as the
    // highest card already known: with it at 3, a merge to 4 pays 10 diamonds and a merge to 3
    // pays nothing.
    return {{"FLOOR_LEVEL_1_1", 1},
            {"FLOOR_LEVEL_2_1", 1},
            {"SPAWN_NEST_CARD_ID_1_0", nest0},
            {"SPAWN_NEST_CARD_ID_1_1", nest1},
            {"FLOOR_CARD_ID_1_1", floor1},
            {"FLOOR_CARD_ID_2_1", floor2},
            {"Factory_NEW_ANIMAL_ID1", 3}};
}

struct DropCase {
    const char* name;
    ViewGame::Keys keys;
    const char* from;
    const char* to;
    std::vector<int> cards;  // nest 0, nest 1, nest 2, floor 1, floor 2 afterwards
    int diamonds;
    const char* answer = "ok";  // a drag that changed nothing says why
};

class MergeDropTest : public ViewGame, public ::testing::WithParamInterface<DropCase> {
protected:
    // Nests count from 0 and floors from 1. The order has to match `DropCase::cards`, because the
    // two lists are compared as a whole.
    std::vector<int> Cards() {
        return {Int("nest.1.0.card"), Int("nest.1.1.card"), Int("nest.1.2.card"), Int("floor.1.card"),
                Int("floor.2.card")};
    }
};

TEST_P(MergeDropTest, TheReleaseDecides) {
    Boot(GetParam().keys);
    EXPECT_EQ(Run(std::string("drag ") + GetParam().from + " " + GetParam().to), GetParam().answer);
    EXPECT_EQ(Cards(), GetParam().cards);
    EXPECT_EQ(Int("diamond"), GetParam().diamonds);
    EXPECT_FALSE(CameraViewMgr::Instance().MergeInput()->IsCarrying());
}

// Equal cards empty the source and raise the target by one, so 3 and 3 become 0 and 4, but two 32s
// stay put. Different cards change places, 32 and 5 becoming 5 and 32. An empty floor accepts an
// animal from another floor while an empty nest refuses it, and a refusal names the kind of place
// the animal went back to.
INSTANTIATE_TEST_SUITE_P(
    Drops, MergeDropTest,
    ::testing::Values(
        DropCase{"EqualCardsMerge", Yard(3, 3, 0), "nest:0", "nest:1", {0, 4, 0, 0, 0}, 10},
        DropCase{"AKnownCardPaysNothing", Yard(2, 2, 0), "nest:0", "nest:1", {0, 3, 0, 0, 0}, 0},
        DropCase{"HighestCardsStay",
                 Yard(32, 32, 0),
                 "nest:0",
                 "nest:1",
                 {32, 32, 0, 0, 0},
                 0,
                 "the animal went back to its nest"},
        DropCase{"DifferentCardsSwap", Yard(32, 5, 0), "nest:0", "nest:1", {5, 32, 0, 0, 0}, 0},
        DropCase{"FloorOntoNestSwaps", Yard(4, 0, 2), "floor:1", "nest:0", {2, 0, 0, 4, 0}, 0},
        DropCase{"EmptyNestRefuses",
                 Yard(4, 0, 2),
                 "floor:1",
                 "nest:2",
                 {4, 0, 0, 2, 0},
                 0,
                 "the animal went back to its floor"},
        DropCase{"EmptyFloorTakesIt", Yard(4, 0, 2, 0), "floor:1", "floor:2", {4, 0, 0, 0, 2}, 0},
        DropCase{"OwnFloorKeepsIt",
                 Yard(4, 0, 2),
                 "floor:1",
                 "floor:1",
                 {4, 0, 0, 2, 0},
                 0,
                 "the animal went back to its floor"},
        DropCase{"OwnNestKeepsIt",
                 Yard(4, 0, 2),
                 "nest:0",
                 "nest:0",
                 {4, 0, 0, 2, 0},
                 0,
                 "the animal went back to its nest"},
        DropCase{"EmptySkyCancels",
                 Yard(4, 0, 2),
                 "floor:1",
                 "540,1900",
                 {4, 0, 0, 2, 0},
                 0,
                 "the animal went back to its floor"},
        DropCase{"EmptyNestHasNothingToPick",
                 Yard(4, 0, 2),
                 "nest:2",
                 "floor:1",
                 {4, 0, 0, 2, 0},
                 0,
                 "nothing to pick up at nest:2"}),
    [](const auto& info) { return std::string(info.param.name); });

class MergeDragTest : public ViewGame {
protected:
    // Needs a booted game with a current view. The view's list keeps ownership, so the pointer is
    // only for looking.
    SpawnNestView* Nest(int i) {
        return FactoryViewMgr::Instance().CurrentView()->SpawnCenterView->viewList[i].get();
    }
    // The sorting layers of the animal's sprites, which the window draws over the world's panels above 0.
    static std::vector<int> Layers(const engine::GameObject* animal) {
        // One entry per sprite found, so a test can compare the result with a vector of the same
        // length filled with the one layer it expects.
        std::vector<engine::SpriteRenderer*> sprites;
        animal->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
        std::vector<int> layers;
        for (const engine::SpriteRenderer* s : sprites) layers.push_back(s->sortingLayer);
        return layers;
    }
    static bool HasActiveChild(const engine::GameObject* parent, const std::string& prefix) {
        // Only direct children are looked at, and an inactive one does not count, so an effect
        // that has been switched off reads as gone.
        for (const engine::GameObject* c : parent->Children())
            if (c->ActiveSelf() && c->Name().starts_with(prefix)) return true;
        return false;
    }
};

TEST_F(MergeDragTest, OnlyAMergePlaysTheEffectAtTheTarget) {
    Boot(Yard(3, 3, 5));
    // Taken before the drag, because after the merge nest 0 no longer points to an animal.
    engine::GameObject* carried = Nest(0)->animalTr;
    ASSERT_NE(carried, nullptr);
    Run("drag nest:0 nest:1");
    EXPECT_EQ(Layers(carried), std::vector<int>(Layers(carried).size(), 0)) << "pooled again, not raised";
    EXPECT_TRUE(HasActiveChild(Nest(1)->animalPoint, "Fx_merge"));
    ASSERT_NE(Nest(1)->animalTr, nullptr);
    EXPECT_TRUE(Nest(1)->animalTr->Name().starts_with("Chicken_4"));
    EXPECT_EQ(Nest(0)->animalTr, nullptr);
    host.Advance(1.1);
    EXPECT_FALSE(HasActiveChild(Nest(1)->animalPoint, "Fx_merge")) << "the effect goes back after 1 s";
    // Nest 1 now holds 4 and the floor 5, so this drop is a swap, and a swap must leave the effect
    // out.
    Run("drag floor:1 nest:1");
    EXPECT_FALSE(HasActiveChild(Nest(1)->animalPoint, "Fx_merge"));
}

TEST_F(MergeDragTest, TheCarriedAnimalStaysUnderTheFingerAndGoesHome) {
    Boot(Yard(3, 0, 0));
    engine::HeadlessPlatform& p = host.Platform();
    const engine::Camera* camera = CameraViewMgr::Instance().Camera();
    engine::GameObject* animal = Nest(0)->animalTr;
    ASSERT_NE(animal, nullptr);
    // Aims half a unit above the nest's origin, measured in the nest's own space, then converts to
    // the screen coordinates the pointer works in.
    engine::Vec3 start = camera->WorldToScreenPoint(Nest(0)->ItemGo->TransformPoint({0, 0.5f, 0}));
    p.pointer.Press({start.x, start.y});
    // The pointer is only set by the line above; the game reacts in the step, so each press, move
    // and release is followed by one.
    p.Step();
    ASSERT_TRUE(CameraViewMgr::Instance().MergeInput()->IsCarrying());
    p.pointer.Move({300, 700});
    p.Step();
    engine::Vec3 under = camera->WorldToScreenPoint(animal->Position());
    EXPECT_NEAR(under.x, 300, 0.5f);
    EXPECT_NEAR(under.y, 700, 0.5f);
    EXPECT_GT(animal->Position().y, 0.5f) << "lifted towards the camera";
    ASSERT_FALSE(Layers(animal).empty());
    EXPECT_EQ(Layers(animal), std::vector<int>(Layers(animal).size(), 1)) << "drawn over the floors' panels";
    p.pointer.Release({300, 700});
    p.Step();
    // One step after the release the flight has only begun, so the animal must not be at home yet,
    // which is local position zero.
    EXPECT_FALSE(animal->LocalPosition() == (engine::Vec3{0, 0, 0})) << "let go over nothing, it flies home";
    EXPECT_EQ(Int("view.refused"), 1);
    std::vector<std::string> sounds;
    for (const engine::AudioCall& c : p.audio.CallsOf("playOneShot")) sounds.push_back(c.clip);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sound/no"), sounds.end()) << "it says no";
    host.Advance(AnimalMergeInput::kFlyHomeTime + 0.05);
    EXPECT_EQ(animal->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Layers(animal), std::vector<int>(Layers(animal).size(), 0)) << "back among the world's sprites";
    EXPECT_EQ(Int("nest.1.0.card"), 3);
}

// Anywhere on a floor takes the drop: its room, its belt, its panel plate, on both sides of the chute.
struct FloorPart {
    const char* name;
    int floor;
    const char* path;  // under the floor's object; the finger lets go over its middle
};

class FloorDropTest : public ViewGame, public ::testing::WithParamInterface<FloorPart> {};

TEST_P(FloorDropTest, TheWholeFloorTakesTheAnimal) {
    Boot(Yard(3, 0, 0, 0));
    FloorView* floor = FactoryViewMgr::Instance().CurrentView()->GetFloorViewWithID(GetParam().floor);
    ASSERT_NE(floor, nullptr);
    engine::GameObject* part = floor->ItemGO->Find(GetParam().path);
    ASSERT_NE(part, nullptr);
    engine::Vec3 at = CameraViewMgr::Instance().Camera()->WorldToScreenPoint(part->Position());
    std::string to = std::to_string(at.x) + "," + std::to_string(at.y);
    // With "hold" the finger stays down over the part, so the floor can be seen lit before the
    // drop.
    EXPECT_EQ(Run("drag nest:0 " + to + " hold"), "ok");
    EXPECT_EQ(Run("get view.floor." + std::to_string(GetParam().floor) + ".lit"), "true");
    // Starts and ends at the held point without "hold", so the finger lets go there and the card
    // moves from the nest to the floor.
    Run("drag " + to + " " + to);
    EXPECT_EQ(Int("floor." + std::to_string(GetParam().floor) + ".card"), 3);
    EXPECT_EQ(Int("nest.1.0.card"), 0);
    EXPECT_EQ(Int("view.refused"), 0);
    EXPECT_EQ(Run("get view.floor." + std::to_string(GetParam().floor) + ".lit"), "false");
}

INSTANTIATE_TEST_SUITE_P(Parts, FloorDropTest,
                         ::testing::Values(FloorPart{"RightRoom", 1, "road/room"},
                                           FloorPart{"RightBelt", 1, "road/level0"},
                                           FloorPart{"RightPlate", 1, "road/productLineUI/Canvas"},
                                           FloorPart{"LeftRoom", 2, "road/room"},
                                           FloorPart{"LeftBelt", 2, "road/level0"},
                                           FloorPart{"LeftPlate", 2, "road/productLineUI/Canvas"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Factory 2 is a cow factory, yet card 7 in its nest must show as Chicken_7, so the nest may not
// take the animal from the factory's kind. The view is built by hand around a pooled object, and
// `SetData` has to run before the nest's animal is read.
TEST_F(MergeDragTest, ANestAnimalIsAlwaysTheChickenOfItsCard) {
    Boot({{"SPAWN_NEST_CARD_ID_2_0", 7}});
    ::FactoryInfo* cows = FactoryMgr::Instance().GetFacotryInfoFromID(2);
    ASSERT_NE(cows, nullptr);
    engine::GameObject* object = ObjectPool::Instance().Get("Factory", "Factory_1_2");
    ASSERT_NE(object, nullptr);
    FactoryView view(object);
    view.SetData(cows, false, false, nullptr);
    SpawnNestView* nest = view.SpawnCenterView->viewList[0].get();
    ASSERT_NE(nest->animalTr, nullptr);
    EXPECT_TRUE(nest->animalTr->Name().starts_with("Chicken_7")) << nest->animalTr->Name();
    view.ClearData();
}

}  // namespace
