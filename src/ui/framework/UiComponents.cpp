/*
 * Binds type names to the component classes of the interface, one entry for the root and one for
 * each window class. The names are plain strings that other code and data use to refer to the same
 * classes, so the spelling matters. WindowMgr later looks for a BaseWindow on each window it
 * instantiates, and these entries are what let a template name that component.
 */
#include "ui/framework/UiComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/windows/AdvertWindow.h"
#include "ui/windows/BattleWindow.h"
#include "ui/windows/FlyRewardWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/GoldItemWindow.h"
#include "ui/windows/GuideWindow.h"
#include "ui/hud/MainWindow.h"
#include "ui/windows/MsgTipWindow.h"
#include "ui/windows/NewFloorWindow.h"
#include "ui/windows/NewWorldWindow.h"
#include "ui/windows/OfflineWindow.h"
#include "ui/windows/OrvMsgTipWindow.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/RateWindow.h"
#include "ui/windows/ResetFloorWindow.h"
#include "ui/windows/SettingWindow.h"
#include "ui/windows/TipGiftWindow.h"
#include "ui/windows/TipGuideWindow.h"
#include "ui/windows/TipNewsWindow.h"
#include "ui/hud/TopDataWindow.h"
#include "ui/windows/UpgradeWindow.h"
#include "ui/windows/CEOWindow.h"
#include "ui/windows/CEOUpgradeWindow.h"
#include "ui/windows/MissionWindow.h"
#include "ui/windows/AchievementWindow.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/SignWindow.h"
#include "ui/windows/SpinWindow.h"
#include "ui/windows/StatsWindow.h"
#include "ui/windows/LoadingWindow.h"
#include "ui/framework/UIRootTwoD.h"

// Call this before templates that name these types are instantiated. A new window class needs its
// header included above and an entry here.
void UiComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<UIRootTwoD>(UIRootTwoD::kType);
    registry.Register<LoadingWindow>("LoadingWindow");
    // This name and the next two also stand in WindowMgr's baseWindowList, which HasOtherWindow
    // leaves out of its answer; a rename has to reach both places.
    registry.Register<MainWindow>("MainWindow");
    registry.Register<TopDataWindow>("TopDataWindow");
    registry.Register<GuideWindow>("GuideWindow");
    registry.Register<BattleWindow>("BattleWindow");
    registry.Register<PauseWindow>("PauseWindow");
    registry.Register<GameOverWindow>("GameOverWindow");
    registry.Register<SettingWindow>("SettingWindow");
    // WindowPort compares against this same name to open the window with the time away.
    registry.Register<OfflineWindow>("OfflineWindow");
    registry.Register<NewFloorWindow>("NewFloorWindow");
    registry.Register<NewWorldWindow>("NewWorldWindow");
    registry.Register<ResetFloorWindow>("ResetFloorWindow");
    registry.Register<FlyRewardWindow>("FlyRewardWindow");
    registry.Register<GoldItemWindow>("GoldItemWindow");
    registry.Register<RateWindow>("RateWindow");
    registry.Register<MsgTipWindow>("MsgTipWindow");
    registry.Register<OrvMsgTipWindow>("OrvMsgTipWindow");
    registry.Register<TipGiftWindow>("TipGiftWindow");
    registry.Register<TipGuideWindow>("TipGuideWindow");
    registry.Register<TipNewsWindow>("TipNewsWindow");
    registry.Register<AdvertWindow>("AdvertWindow");
    registry.Register<SpinWindow>("SpinWindow");
    registry.Register<StatsWindow>("StatsWindow");
    registry.Register<SignWindow>("SignWindow");
    registry.Register<ShopWindow>("ShopWindow");
    registry.Register<AchievementWindow>("AchievementWindow");
    registry.Register<MissionWindow>("MissionWindow");
    registry.Register<CEOUpgradeWindow>("CEOUpgradeWindow");
    registry.Register<CEOWindow>("CEOWindow");
    registry.Register<UpgradeWindow>("UpgradeWindow");
}
