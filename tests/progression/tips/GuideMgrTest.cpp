/*
 * Drives the tutorial by messages and records where it tells the player to tap or drag. The fake
 * view supplies the factory, nest and floors, and must be installed before GuideMgr is asked for a
 * hint. A new floor view starts the tutorial, merges advance it, and the step is kept in the store
 * so that Boot can resume it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/save/LocalSave.h"
#include "frame/core/Send.h"
#include "frame/core/SingletonRegistry.h"
#include "progression/tips/GuideMgr.h"
#include "progression/tips/GuideViewPort.h"
#include "progression/tips/IGuideView.h"
#include "support/TestServices.h"

namespace {

// A factory scene reduced to what the tutorial reads; remembers where the hand pointed.
class FakeGuideView : public IGuideView {
public:
    int CurrentFactoryID() const override { return factoryID; }
    std::optional<Nest> GetCanUseNest() const override { return nest; }
    std::vector<Floor> GetFloorViews() const override { return floors; }
    void OpenGuideWindow(int nestIndex, int floorID, bool canClose) override {
        // A guide window must not be closable by the player, and this checks it on each call from
        // the tests.
        EXPECT_FALSE(canClose);
        hands.push_back({nestIndex, floorID});
    }
    void OpenGuideTap(GuideType step, int floorID) override { taps.push_back({step, floorID}); }

    int factoryID = 1;
    // The first number is the nest index and the second its card; card 0 stands for an empty nest,
    // as it does for a floor.
    std::optional<Nest> nest = Nest{2, 1};
    std::vector<Floor> floors;
    std::vector<std::pair<int, int>> hands;  // (nest, floor)
    std::vector<std::pair<GuideType, int>> taps;
};

class GuideMgrTest : public ::testing::Test, protected TestServices {
protected:
    GuideMgrTest() : TestServices({.clocks = false, .analytics = false}) {
        // Set before Boot so that the view is already there when GuideMgr initialises.
        GuideViewPort::Set(&view);
        Boot();
    }
    // The view is a member and dies with the fixture, so the port must not keep pointing at it.
    ~GuideMgrTest() override { GuideViewPort::Set(nullptr); }
    // Acts as a restart on the same store. The listener is registered again after the reset, while
    // guideChanges keeps counting across boots.
    void Boot() {
        SingletonRegistry::ResetAll();
        Send::RegisterMsg(SendType::GuideChange, this, [this](const MsgArgs&) { ++guideChanges; });
        GuideMgr::Instance().Init();
    }
    static void Post(SendType type) { Send::SendMsg(type); }
    int Step() const { return GuideMgr::Instance().GuideID(); }

    FakeGuideView view;
    int guideChanges = 0;
};

TEST_F(GuideMgrTest, NewGameStartsOnTheFirstNewFloorView) {
    // Floor 1 holds card 3 while floors 2 and 3 are empty. The hand takes the first empty one, so
    // nest 2 is paired with floor 2.
    view.floors = {{1, 3}, {2, 0}, {3, 0}};
    Post(SendType::NewAnimal);
    GuideMgr::Instance().CheckCurGuide();
    EXPECT_TRUE(view.hands.empty());
    EXPECT_EQ(Step(), 0);

    Post(SendType::ShowNewFloorView);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(LocalSave::GetInt("GUIDE_ID"), 1);
    EXPECT_EQ(guideChanges, 1);
    ASSERT_EQ(view.hands.size(), 1u);
    EXPECT_EQ(view.hands[0], std::make_pair(2, 2));

    Post(SendType::ShowNewFloorView);  // only the first one starts it
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(guideChanges, 1);
}

TEST_F(GuideMgrTest, MergeStepPointsAtAFloorWithTheSameCard) {
    // The step is written before Boot because Init reads it from the store.
    store.SetInt("GUIDE_ID", 2);
    Boot();
    view.nest = IGuideView::Nest{0, 4};
    // Card 4 lies on floors 2 and 3, and the first match wins; floor 1 with card 3 is passed over.
    view.floors = {{1, 3}, {2, 4}, {3, 4}};
    Post(SendType::FactoryChangeComplete);
    ASSERT_EQ(view.hands.size(), 1u);
    EXPECT_EQ(view.hands[0], std::make_pair(0, 2));

    // The move step wants an empty floor only.
    store.SetInt("GUIDE_ID", 1);
    Boot();
    view.hands.clear();
    Post(SendType::NewAnimal);
    EXPECT_TRUE(view.hands.empty());
}

TEST_F(GuideMgrTest, NoHandWithoutTheFirstFactoryAnAnimalOrAFloor) {
    store.SetInt("GUIDE_ID", 1);
    Boot();
    view.floors = {{11, 0}};
    // The cases differ in what is lacking: the first factory, a nest with an animal, or an empty
    // floor to point at.
    struct Case {
        const char* name;
        int factoryID;
        std::optional<IGuideView::Nest> nest;
        std::vector<IGuideView::Floor> floors;
    } cases[] = {
        {"second factory", 2, IGuideView::Nest{0, 1}, {{11, 0}}},
        {"no usable nest", 1, std::nullopt, {{1, 0}}},
        {"empty nest", 1, IGuideView::Nest{0, 0}, {{1, 0}}},
        {"no free floor", 1, IGuideView::Nest{0, 1}, {{1, 2}, {2, 1}}},
        {"no floor view", 1, IGuideView::Nest{0, 1}, {}},
    };
    // The hands are not cleared between cases, because the list has to stay empty throughout.
    for (const Case& c : cases) {
        view.factoryID = c.factoryID;
        view.nest = c.nest;
        view.floors = c.floors;
        GuideMgr::Instance().CheckCurGuide();
        EXPECT_TRUE(view.hands.empty()) << c.name;
    }
    // With no view installed the check must simply return, and CheckNewAnimal must report false.
    GuideViewPort::Set(nullptr);
    GuideMgr::Instance().CheckCurGuide();
    EXPECT_FALSE(GuideMgr::Instance().CheckNewAnimal());
}

TEST_F(GuideMgrTest, EachMergeAdvancesUntilFinishedAndTheStepSurvivesARestart) {
    // Without a usable nest no hand appears, so the test follows the step alone.
    view.nest = std::nullopt;
    Post(SendType::AnimalMerge);
    EXPECT_EQ(Step(), 0);  // merges before the tutorial starts count for nothing
    Post(SendType::ShowNewFloorView);
    Post(SendType::AnimalMerge);
    EXPECT_EQ(Step(), 2);
    Boot();
    EXPECT_EQ(Step(), 2);
    Post(SendType::AnimalMerge);
    // The merge before this one already reached GESTURES_DONE, so this one must leave the step and
    // the change count alone.
    Post(SendType::AnimalMerge);
    EXPECT_EQ(Step(), GuideMgr::GESTURES_DONE);
    EXPECT_EQ(guideChanges, 3);  // the merge after the gestures changes nothing

    // The steps after the gestures point at buttons, never from a nest; without a farm, nowhere.
    view.nest = IGuideView::Nest{0, 1};
    view.floors = {{1, 0}};
    Post(SendType::NewAnimal);
    EXPECT_TRUE(view.hands.empty());
    EXPECT_TRUE(view.taps.empty());
}

// Every step has its one-line caption; before the start and once skipped there is none, and a
// skipped tutorial stays over across a restart.
TEST_F(GuideMgrTest, EachStepHasACaptionAndASkipEndsTheTutorial) {
    EXPECT_EQ(GuideMgr::Instance().Caption(), "");
    // Stops before FINISHED, which has no caption.
    for (int step = 1; step < GuideMgr::FINISHED; ++step) {
        GuideMgr::Instance().SetGuideID(step);
        EXPECT_NE(GuideMgr::Instance().Caption(), "") << step;
    }
    GuideMgr::Instance().SetGuideID(1);
    GuideMgr::Instance().Skip();
    EXPECT_EQ(Step(), GuideMgr::FINISHED);
    EXPECT_EQ(GuideMgr::Instance().Caption(), "");
    Boot();
    // This message starts the tutorial only from step 0. The saved step is FINISHED, so it must
    // not begin again.
    Post(SendType::ShowNewFloorView);
    EXPECT_EQ(Step(), GuideMgr::FINISHED);
    EXPECT_TRUE(view.hands.empty());
}

}  // namespace
