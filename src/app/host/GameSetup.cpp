/*
 * Fills a LaunchSteps value with the functions that load tables, start managers, tick them, start
 * the view, begin play and handle pausing. Nothing is started while the list is built: the lambdas
 * look up their singletons when called, so a fresh list serves a restart as well. A manager that
 * needs time every frame has to appear both among the starting steps and in a tick list.
 */
#include "app/host/GameSetup.h"

#include "ads/OrvSDKBundleBehaviour.h"
#include "ads/SDKBundle.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/GradeMgr.h"
#include "economy/OfflineMgr.h"
#include "frame/launch/BattleMgr.h"
#include "frame/present/ObjectPool.h"
#include "frame/save/SettingsMgr.h"
#include "frame/save/TimeMgr.h"
#include "progression/missions/AchievementMgr.h"
#include "progression/boosts/BoostMgr.h"
#include "progression/research/CEOMgr.h"
#include "progression/missions/MissionMgr.h"
#include "progression/tips/GuideMgr.h"
#include "progression/boosts/RateMgr.h"
#include "progression/research/ShopMgr.h"
#include "progression/boosts/SpinMgr.h"
#include "progression/boosts/SignMgr.h"
#include "progression/stats/StatsMgr.h"
#include "progression/research/TaskMgr.h"
#include "progression/tips/TipMgr.h"
#include "progression/research/UpgradeMgr.h"
#include "refdata/tables/LanguageMgr.h"
#include "refdata/tables/RefDataMgr.h"
#include "refdata/tables/RefSign.h"
#include "refdata/tables/RefTask.h"
#include "ui/framework/FpsLabel.h"
#include "ui/sound/SoundCues.h"
#include "view/CameraViewMgr.h"
#include "view/FactoryViewMgr.h"

LaunchSteps GameSetup::Steps() {
    LaunchSteps s;
    // Init's result is handed back to the caller, not dropped here.
    s.loadTables = [] { return RefDataMgr::Instance().Init(); };
    // Order matters: later managers read what earlier ones loaded.
    s.initLogic = {
        // The bundle root: analytics, the advert facade and the play-time counter.
        {"OrvSDKBundle",
         [] {
             // The bundle is created in whatever scene the services hold when this step runs, so
             // the scene must be in place by then.
             OrvSDKBundleBehaviour& bundle = OrvSDKBundleBehaviour::Create(*engine::Services::Get().scene);
             // The settings may be null; the frame-rate label then stays away, as it does when
             // enableFPS is off. When made, it is attached to the bundle's own object.
             const SDKBundleSettings* settings = SDKBundle::SDKSettings();
             if (settings && settings->enableFPS) FpsLabel::Create(bundle.gameObject());
         }},
        {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
        {"LanguageMgr", [] { LanguageMgr::Instance().Init(); }},
        {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
        {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
        {"GradeMgr", [] { GradeMgr::Instance().Init(); }},
        {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
        {"MissionMgr", [] { MissionMgr::Instance().Init(); }},
        {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
        {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
        {"AchievementMgr", [] { AchievementMgr::Instance().Init(); }},
        {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
        // Tasks gate shop items; their table joins the game here, before the shop reads it.
        {"TaskMgr",
         [] {
             // The rows go into cacheMap before Init, so the manager starts with its table filled.
             RefDataMgr::Instance().LoadGeneric(RefTask::cacheMap);
             TaskMgr::Instance().Init();
         }},
        {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
        {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
        {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
        {"FactoryMgr", [] { FactoryMgr::Instance().Init(); }},
        {"RateMgr", [] { RateMgr::Instance().Init(); }},
        {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
        {"TipMgr", [] { TipMgr::Instance().Init(); }},
        {"GuideMgr", [] { GuideMgr::Instance().Init(); }},
        // The daily sign-in joins the game with a table of its own, after the tables of play.
        {"SignMgr",
         [] {
             // Same order as for the tasks: the table first, then the manager that uses it.
             RefDataMgr::Instance().LoadGeneric(RefSign::cacheMap);
             SignMgr::Instance().Init();
         }},
        {"StatsMgr", [] { StatsMgr::Instance().Init(); }},
    };
    // These managers have an Update in the game tick; the others started above get none from this
    // list.
    s.gameTick = {
        [] { FactoryMgr::Instance().Update(); }, [] { BoostMgr::Instance().Update(); },
        [] { TipMgr::Instance().Update(); },     [] { StatsMgr::Instance().Update(); },
        [] { SignMgr::Instance().Update(); },
    };
    // The factory view is listed before the camera in both the start and the tick. The sound cues
    // start here but have no tick.
    s.initView = {[] { FactoryViewMgr::Instance().Init(); }, [] { CameraViewMgr::Instance().Init(); },
                  [] { SoundCues::Instance().Init(); }};
    s.viewTick = {[] { FactoryViewMgr::Instance().Update(); }, [] { CameraViewMgr::Instance().Update(); }};
    // The offline reward comes first; the tutorial step follows it.
    s.startBattle = [] {
        // The cues were given their Init in initView, so this belongs after the view has started.
        SoundCues::Instance().StartBattle();
        // Starting play makes the same call as returning from a pause, so time away is handled by
        // one path whether the game was closed or only paused.
        OfflineMgr::Instance().OnPause(false);
        GuideMgr::Instance().CheckCurGuide();
        // The sign-in offer is made after the offline and tutorial calls.
        SignMgr::Instance().OfferToday();
    };
    // Both edges are passed on: true when play pauses, false when it resumes.
    s.onPause = [](bool pause) { OfflineMgr::Instance().OnPause(pause); };
    return s;
}
