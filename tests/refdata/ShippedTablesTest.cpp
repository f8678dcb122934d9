#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "LogCapture.h"
#include "frame/CoDelegator.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/headless/SimulatedWallClock.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefFloor.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefSign.h"
#include "refdata/RefTask.h"
#include "refdata/RefUnits.h"
#include "refdata/RefWorld.h"

// The tables that ship with the game load without a single error line.
TEST(ShippedTablesTest, LoadWithoutErrors) {
    const char* root = std::getenv("BARNSTACK_RESOURCES");
    ASSERT_NE(root, nullptr);
    engine::Services saved = engine::Services::Get();
    engine::FrameClock clock;
    engine::SimulatedWallClock wall{1'700'000'000'000};
    engine::FrameLoop loop{clock, wall};
    engine::Scene scene;
    engine::Resources resources{root};
    auto& s = engine::Services::Get();
    s.clock = &clock;
    s.wallClock = &wall;
    s.loop = &loop;
    s.scene = &scene;
    s.resources = &resources;
    {
        LogCapture log;
        RoutineHandle init = CoDelegator::Instance().Coroutine(RefDataMgr::Instance().Init());
        for (int i = 0; i < 100 && CoDelegator::Instance().IsRunning(init); ++i) loop.RunFrame(1.0f / 60);
        EXPECT_FALSE(CoDelegator::Instance().IsRunning(init));
        // The tables start-up leaves out ship too, for when the game takes them up.
        RefDataMgr::Instance().LoadGeneric(RefSign::cacheMap);
        RefDataMgr::Instance().LoadGeneric(RefTask::cacheMap);
        RefDataMgr::Instance().LoadGeneric(RefLanguage::cacheMap);

        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
        EXPECT_EQ(log.Infos().back(),
                  "LoadTable:<language> end !!! cnt:" + std::to_string(RefLanguage::cacheMap.size()));
        EXPECT_GT(RefFloor::cacheMap.size(), 0u);
        EXPECT_GT(RefWorld::cacheMap.size(), 0u);
        EXPECT_GT(RefUnits::cacheMap.size(), 0u);
        EXPECT_GT(RefSign::cacheMap.size(), 0u);
        EXPECT_GT(RefTask::cacheMap.size(), 0u);
        EXPECT_GT(RefLanguage::cacheMap.size(), 0u);
    }
    SingletonRegistry::ResetAll();
    engine::Services::Get() = saved;
}
