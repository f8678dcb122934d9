/*
 * Describes the start-up work as a table loader and a list of named steps. Nothing runs here: each
 * manager is touched only when the launcher calls its lambda.
 */
#include "app/GameSetup.h"

#include "frame/BattleMgr.h"
#include "frame/ObjectPool.h"
#include "frame/SettingsMgr.h"
#include "frame/TimeMgr.h"
#include "refdata/RefDataMgr.h"

LaunchSteps GameSetup::Steps() {
    LaunchSteps s;
    s.loadTables = [] { return RefDataMgr::Instance().Init(); };
    // Order matters: later managers read what earlier ones loaded.
    s.initLogic = {
        {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
        {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
        {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
        {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
    };
    return s;
}
