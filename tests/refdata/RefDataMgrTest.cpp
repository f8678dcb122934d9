/*
 * Runs the start-up loading of the reference tables against a temporary resource folder and checks
 * the log, the row counts and the pending counter. Write puts table files in the folder, and
 * RunInit starts RefDataMgr's Init as a routine and turns the frame loop until it ends. The
 * fixture swaps its own clocks, loop, scene and resources into the global Services and restores
 * the former set at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "frame/core/CoDelegator.h"
#include "frame/core/SingletonRegistry.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/headless/SimulatedWallClock.h"
#include "refdata/tables/RefDataMgr.h"
#include "refdata/tables/RefLanguage.h"
#include "refdata/tables/RefUnits.h"
#include "support/TableRows.h"

namespace fs = std::filesystem;

namespace {

// A frame loop, a scene for the routines and a resource folder of our own.
class RefDataMgrTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test programs running at the same time apart.
    RefDataMgrTest() : root_(fs::temp_directory_path() / ("refdata_test_" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "refdata");
        resources_ = std::make_unique<engine::Resources>(root_);
        auto& s = engine::Services::Get();
        // The copy is taken before any pointer is replaced, since the destructor puts it back.
        saved_ = s;
        s.clock = &clock_;
        s.wallClock = &wall_;
        s.loop = &loop_;
        s.scene = &scene_;
        s.resources = resources_.get();
        TableRows::ClearAll();
    }
    ~RefDataMgrTest() override {
        // The singletons go first, while Services still points at this fixture's loop and scene;
        // the members themselves are destroyed after this body.
        SingletonRegistry::ResetAll();
        engine::Services::Get() = saved_;
        TableRows::ClearAll();
        fs::remove_all(root_);
    }

    void Write(const std::string& table, const std::string& text) {
        // Binary mode keeps line ends as given, so the tests decide between "\n" and "\r\n" on
        // every platform. The stream is a temporary that closes at the end of the statement, so
        // the text is on disk before a load begins.
        std::ofstream(root_ / "refdata" / (table + ".txt"), std::ios::binary) << text;
    }

    // Runs start-up's table routine to its end; false when it has not finished in time.
    bool RunInit(int maxFrames = 100) {
        // Loading is spread over frames, so the loop must turn for it to advance. The default of
        // 100 frames is about 1.7 s of simulated time and stops the test from hanging if Init does
        // not end.
        RoutineHandle init = CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init());
        for (int i = 0; i < maxFrames && CoDelegator::Instance().IsRunning(init); ++i)
            loop_.RunFrame(1.0f / 60);
        return !CoDelegator::Instance().IsRunning(init);
    }

    LogCapture log;

private:
    fs::path root_;
    std::unique_ptr<engine::Resources> resources_;
    engine::FrameClock clock_;
    engine::SimulatedWallClock wall_{1'700'000'000'000};
    // Built from clock_ and wall_, so it must stay declared after them.
    engine::FrameLoop loop_{clock_, wall_};
    engine::Scene scene_;
    engine::Services saved_;
};

}  // namespace

TEST_F(RefDataMgrTest, LoadsTheLanguageTableFirstThenTheSixteenInOrderAndLogsEach) {
    Write("floor",
          "d\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tProductType\tTipModel\n"
          "1\t1\t1\t0\tChicken\t1\tEgg\t1\n2\t1\t2\t5\tChicken\t1\tEgg\t1\n");
    Write("units", "d\r\nUnitsID\tPart\r\n0\tK\r\n1\tM\r\n2\tB\r\n");
    ASSERT_TRUE(RunInit());

    // Comparing the whole list fixes the order as well as the counts. The two written tables
    // report 2 and 3 rows, the others 0.
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{
                               "RefDataMgr Init Start!!!",
                               "LoadTable:<language> end !!! cnt:0",
                               "LoadTable:<floor> end !!! cnt:2",
                               "LoadTable:<product> end !!! cnt:0",
                               "LoadTable:<units> end !!! cnt:3",
                               "LoadTable:<world> end !!! cnt:0",
                               "LoadTable:<map> end !!! cnt:0",
                               "LoadTable:<ceo> end !!! cnt:0",
                               "LoadTable:<ceoskill> end !!! cnt:0",
                               "LoadTable:<boost> end !!! cnt:0",
                               "LoadTable:<shop> end !!! cnt:0",
                               "LoadTable:<mission> end !!! cnt:0",
                               "LoadTable:<spin> end !!! cnt:0",
                               "LoadTable:<upgrade> end !!! cnt:0",
                               "LoadTable:<achievement> end !!! cnt:0",
                               "LoadTable:<tipgift> end !!! cnt:0",
                               "LoadTable:<tipguide> end !!! cnt:0",
                               "LoadTable:<tipnews> end !!! cnt:0",
                               "RefDataMgr Init End!!!",
                           }));
    // Missing tables are reported and load empty; the tables start-up leaves out are not asked for.
    std::vector<std::string> errors = log.Errors();
    // Seventeen tables are asked for and two were written, which leaves 15 failures. Language is
    // loaded first, so its failure leads the list.
    EXPECT_EQ(errors.size(), 15u);
    EXPECT_EQ(errors.front(), "Failed Load_RefData from refdata/language");
    EXPECT_EQ(RefUnits::GetRef(1)->Part, "M");
    // Formatting uses the units just loaded: 1500000 is 1.5 times a million, whose suffix is the
    // "M" of row 1.
    EXPECT_EQ(ToolMgr::Instance().ACNum(1500000), "1.5M");
    EXPECT_TRUE(RefLanguage::cacheMap.empty());
    EXPECT_EQ(RefDataMgr::pendings, 0);
}

TEST_F(RefDataMgrTest, ATableThatStopsEarlyStillCountsAsLoaded) {
    Write("language", "d\nCN\n你好\n");
    RefDataMgr::Instance().LoadGeneric(RefLanguage::cacheMap);
    // The counter must come back to zero after a failed load too.
    EXPECT_EQ(RefDataMgr::pendings, 0);
    EXPECT_EQ(log.Infos().front(), "LoadTable:<language> start ...");
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"LoadTable:<language> stopped at line 3: key column \"Key\" is missing"}));
    // The faulty file is still in the folder, so this shows that start-up finishes in spite of it.
    ASSERT_TRUE(RunInit());
}
